#!/usr/bin/env bash
# Held keys and the focus as a player meets them, through real X input in the real window: a held
# arrow walks the hero at the loop's pace (the press, then after 300 ms a step every 50 ms, whatever
# the X server repeats), P held for two seconds pauses once and stays paused until pressed again,
# and the record of that game, replayed in a window that never has the focus, plays to its end.
#   held_keys_test.sh GAME SIM CLOSE_WINDOW RUN_SCRIPT
set -euo pipefail
game=$1 sim=$2 closer=$3 run_script=$4
source "$(dirname "$0")/../../tools/xvfb-game.sh"
work=$(mktemp -d)
trap 'xvfb_stop; rm -rf "$work"' EXIT
record=$work/held.rec
delay_ms=300 every_ms=50  # frontend/key_repeat.h
human_step=15 hub_start_left=424

# The steps a direction held for $1 ms takes.
steps_for() { if [ "$1" -lt $delay_ms ]; then echo 1; else echo $((2 + ($1 - delay_ms) / every_ms)); fi; }
# The banner's dark face, just inside its left edge.
banner_shown() { colour_is 388 72 202020; }
banner_gone() { ! banner_shown; }

xvfb_start 1280 1024
game_start "$game --record $record"
game_to_hub true

# Right held for a second, by one xdotool. The game sees the key go down and up when its loop
# wakes for each, which a busy machine may delay by some milliseconds either way.
held=1000
xdotool keydown Right sleep 1 keyup Right
sleep 0.5
least=$(steps_for $((held - 100))) most=$(steps_for $((held + 100)))

# P held for two seconds: the pause comes with the press and stays through the X server's repeats.
xdotool keydown p
sleep 0.3
for i in 1 2 3 4 5 6; do
  banner_shown || { xdotool keyup p; fail "held P: the pause went at the ${i}th look, 0.3 s apart"; }
  sleep 0.3
done
xdotool keyup p
sleep 0.3
banner_shown || fail "P let go after two seconds: not paused"
xdotool key p
wait_for 5 banner_gone || fail "P pressed again did not resume"
game_stop "$closer"
[ "$game_status" = 0 ] || fail "the game ended with status $game_status"

steps=$(grep -cx 'key 39' "$record" || true)
left=$(awk '$0 == "get Form3.Image1.Left" { getline; print $2 }' "$record" | tail -n 1)
echo "Right held ${held} ms: ${steps} steps (the rule: ${least} to ${most}), the hero at left ${left}"
[ "$steps" -ge "$least" ] && [ "$steps" -le "$most" ] || fail "a held arrow took $steps steps, not $least to $most"
[ "$left" = $((hub_start_left + human_step * steps)) ] || fail "the hero is at $left after $steps steps"
grep -qx 'key 80' "$record" && fail "P reached the screens"
cmake -DSIM="$sim" -DSCRIPT="$record" -P "$run_script" || { cat "$record" >&2; fail "the simulator replays another game"; }

# The same game replayed beside another window: the focus goes to the root window at once and never
# comes back, yet the replay plays to the record's close and ends the game.
game_start "$game --replay $record"
xdotool windowfocus "$game_window"
root=$(xwininfo -root | awk '/Window id:/ { print $4 }')
xdotool windowfocus "$root"
deadline=$((SECONDS + 60))
while kill -0 "$game_pid" 2>/dev/null; do
  [ $SECONDS -lt $deadline ] || fail "the replay without the focus did not end in 60 s"
  sleep 0.2
done
game_status=0
wait "$game_pid" || game_status=$?
game_pid=""
[ "$game_status" = 0 ] || fail "the replay without the focus ended with status $game_status"
echo "held keys step by the loop's rule, held P pauses once, and a replay plays on without the focus"
