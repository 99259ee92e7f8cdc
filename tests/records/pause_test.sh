#!/usr/bin/env bash
# Pause as a player meets it, in the real window under a virtual display: in the scorpions' arena, P
# stops everything for 30 seconds (two screenshots the same, the banner up), P again and the scorpions
# chase again; taking the keyboard focus away pauses the same way and giving it back resumes. The
# record of the game then holds about that much less game time than the real time it took, and
# replays in the simulator with every answer the same.
#   pause_test.sh GAME SIM CLOSE_WINDOW RUN_SCRIPT
set -euo pipefail
game=$1 sim=$2 closer=$3 run_script=$4
source "$(dirname "$0")/../../tools/xvfb-game.sh"
work=$(mktemp -d)
trap 'xvfb_stop; rm -rf "$work"' EXIT
record=$work/pause.rec
paused_for=30

now_ms() { echo $(($(date +%s%N) / 1000000)); }
pixels_differing() { compare -metric AE "$1" "$2" null: 2>&1 || true; }
expect_same() {
  local n
  n=$(pixels_differing "$1" "$2")
  [ "$n" = 0 ] || fail "$3: $n pixels changed"
}
expect_changed() {
  local n
  n=$(pixels_differing "$1" "$2")
  [ "$n" != 0 ] || fail "$3: not a pixel changed"
}
# The banner's dark face, just inside its left edge.
expect_banner() { expect_colour 388 72 202020; }
# While running, the scorpions move between two screenshots a moment apart.
expect_running() {
  sleep 0.3 && shoot "$work/run1.png"
  sleep 0.3 && shoot "$work/run2.png"
  title_is Form6 || fail "the hero is no longer in the scorpions' arena: $(xdotool getwindowname "$game_window")"
  expect_changed "$work/run1.png" "$work/run2.png" "$1"
}

xvfb_start 1280 1024
game_start "$game --record $record"
expect_title Form1
click_at 485 396                                # Form1 Button1 "продолжить"
started=$(now_ms)
expect_title Form2
click_at 528 152                                # RadioButton1, a human
click_at 792 336 && expect_title Form3          # Button1 "начать"
# Three potions, 1400 hit points: the scorpions get some seconds of play between the pauses.
click_at 580 384                                # the tree offers the potion
click_at 651 530 && click_at 651 530 && click_at 651 530
click_at 644 602                                # the potion's back button
# One burst: down a step, left into the portal, and P the moment the arena shows.
xdotool key --delay 5 Down Left Left Left Left Left Left Left Left Left Left Left Left Left Left Left \
  Left Left Left Left Left Left Left Left Left Left p
player_paused=$(now_ms)
expect_title Form6
expect_banner
shoot "$work/paused1.png"
sleep $paused_for
shoot "$work/paused2.png"
expect_same "$work/paused1.png" "$work/paused2.png" "paused by P for $paused_for s"
xdotool key p
player_paused=$(($(now_ms) - player_paused))
expect_running "resumed by P"

# Away: the focus goes to the root window, as when the player clicks another program.
root=$(xwininfo -root | awk '/Window id:/ { print $4 }')
xdotool windowfocus "$root"
away=$(now_ms)
expect_banner
shoot "$work/away1.png"
sleep 3
shoot "$work/away2.png"
expect_same "$work/away1.png" "$work/away2.png" "paused while the window has no focus"
xdotool windowfocus "$game_window"
away=$(($(now_ms) - away))
expect_running "resumed with the focus back"

ended=$(now_ms)
game_stop "$closer"
[ "$game_status" = 0 ] || fail "the game ended with status $game_status"

# Game time from the first input to the close: the waits after the first click, and any stall,
# which is not played either.
game_ms=$(awk '/^click / && !seen { seen = 1; next }
               seen && /^wait / { ms += $2 }
               /^# here the game stood still for / { ms += $8 }
               END { print ms + 0 }' "$record")
real_ms=$((ended - started))
missing=$((real_ms - game_ms))
echo "real ${real_ms} ms, game ${game_ms} ms: ${missing} ms not played; paused by P ${player_paused} ms, away ${away} ms"
[ $missing -ge $((player_paused + away - 1500)) ] && [ $missing -le $((player_paused + away + 1500)) ] ||
  fail "the game's clock did not stand still just while paused"
cmake -DSIM="$sim" -DSCRIPT="$record" -P "$run_script" || { cat "$record" >&2; fail "the simulator replays another game"; }
echo "pause stopped the clock and the screen, and the record replays"
