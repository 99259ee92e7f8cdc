#!/usr/bin/env bash
# The desktop's sound as a player hears it, through real X input under a virtual display, the game's
# output written by SDL's disk driver and read back: the title's music on the splash and the hub's on
# the hub, found by correlation with their files; silence while paused, while the focus is away and
# while muted by M, and the music back after each; a close that fades out instead of cutting;
# --mute silent from the start; the mute kept
# in the settings file for the next start; no sound device, or a broken one, said in one line while
# the game plays on; a fight by real input, its blows heard where they fell.
#   sound_test.sh GAME CHECK CLOSE_WINDOW SIM
set -euo pipefail
game=$1 check=$2 closer=$3 sim=$4
source "$(dirname "$0")/../../tools/xvfb-game.sh"
work=$(mktemp -d)
trap 'xvfb_stop; rm -rf "$work"' EXIT
export XDG_DATA_HOME="$work/data"
rate=48000

# Frames the game has played so far: the disk driver writes each buffer as it is played.
played() { echo $(($(stat -c %s "$SDL_DISKAUDIOFILE") / 8)); }
seconds() { awk -v f="$1" -v r=$rate 'BEGIN { printf "%.2f s", f / r }'; }
# Fails unless frames $2..$3 peak at or under $1 dBFS.
expect_quiet() {
  local peak
  read -r peak _ < <("$check" level "$SDL_DISKAUDIOFILE" "$2" "$3")
  awk -v p="$peak" -v l="$1" 'BEGIN { exit !(p <= l) }' ||
    fail "$4: frames $(seconds "$2") to $(seconds "$3") peak at $peak dBFS"
}
# Fails unless frames $1..$2 hold sound (an RMS over -40 dBFS).
expect_sound() {
  local rms
  read -r _ rms < <("$check" level "$SDL_DISKAUDIOFILE" "$1" "$2")
  awk -v r="$rms" 'BEGIN { exit !(r > -40) }' || fail "$3: frames $(seconds "$1") to $(seconds "$2") at $rms dBFS"
}
# Fails unless a quarter of a second of piece $1, from its second $2, is in the output within
# 0.3 s of frame $3 (where that second of it is due), at a normalised correlation of 0.8 or more.
expect_piece() {
  local skip=$(($2 * rate)) at score
  read -r at score < <("$check" find "$SDL_DISKAUDIOFILE" "$1" $(($3 - 14400)) $(($3 + 14400)) $skip 12000)
  awk -v s="$score" 'BEGIN { exit !(s >= 0.8) }' || fail "$4: $1 correlates at $score only (frame $at)"
  echo "$4: $1 found at $(seconds "$at"), $(seconds $((at - $3))) from where it was due, correlation $score"
}

xvfb_start 1280 1024
export SDL_DISKAUDIOFILE="$work/played.raw"
game_start "$game"
expect_title Form1
sleep 2.5
# The title's piece began with the first frame, the disk's first frame.
expect_piece title 1 $rate "the splash"
click_at 485 396 && expect_title Form2          # Form1 Button1 "продолжить"
click_at 528 152                                # RadioButton1, a human
click_at 792 336                                # Button1 "начать"
hub=$(played)
expect_title Form3
xdotool mousemove 1279 1023
sleep 3.5
expect_piece hub 2 $((hub + 2 * rate)) "the hub"

# Each silence starts within the fade (0.12 s) and the output's lag (0.1 s), and ends when undone.
hush_and_back() {
  local name=$1 start=$2 undo=$3 from to
  $start
  from=$(($(played) + rate * 35 / 100))
  sleep 2
  to=$(played)
  $undo
  expect_quiet -200 "$from" "$to" "$name"
  sleep 1.5
  expect_sound $(($(played) - rate)) "$(played)" "after $name"
  echo "$name: silent for $(seconds $((to - from))), the music back after it"
}
press_p() { xdotool key p; }
press_m() { xdotool key m; }
root=$(xwininfo -root | awk '/Window id:/ { print $4 }')
focus_away() { xdotool windowfocus "$root"; }
focus_back() { xdotool windowactivate --sync "$game_window" 2>/dev/null || xdotool windowfocus --sync "$game_window"; }
hush_and_back "paused by P" press_p press_p
hush_and_back "the focus away" focus_away focus_back
hush_and_back "muted by M" press_m press_m

# Closing fades the music out: the last 40 ms are silent, so no step is left at the end.
game_stop "$closer"
[ "$game_status" = 0 ] || fail "the game ended with status $game_status"
end=$(played)
expect_quiet -200 $((end - rate / 25)) "$end" "the end"
expect_sound $((end - rate * 2)) $((end - rate / 2)) "before the close"
echo "closed: the output fades to silence"

# A fight by real input, the music turned down to nothing in the settings: the hero's blow is heard
# where the record says the first one fell, and the next blow heard is the next take, a tick after
# the thinning's gap (two ticks: every other blow of the fight).
printf 'guide-read=yes\nmusic-volume=0\n' >"$XDG_CONFIG_HOME/orbovarn/settings"
export SDL_DISKAUDIOFILE="$work/fight.raw"
game_start "$game --record $work/fight.rec"
game_to_hub true
press Right 34
expect_title Form5
sleep 4
game_stop "$closer"
[ "$game_status" = 0 ] || fail "the fight's game ended with status $game_status"
printf 'guide-read=yes\n' >"$XDG_CONFIG_HOME/orbovarn/settings"
# The record up to the arena, then the simulator looks every 10 ms for the hero's first loss.
{
  awk '/^key 39/ { n++ } { print } n == 34 { exit }' "$work/fight.rec"
  for ((i = 0; i < 400; i++)); do printf 'wait 10\nget HeroHp\n'; done
} >"$work/fight.sim"
first_blow=$(awk '/^wait / { t += $2 } /^key 39/ && ++n == 34 { print t; exit }' "$work/fight.rec")
losses=$("$sim" <"$work/fight.sim" | tail -n 400 | awk 'NR == 1 { hp = $1 } $1 < hp { print NR; exit }')
[ -n "$losses" ] || fail "the hero was never struck in the record"
first_blow=$((first_blow + 10 * losses))
due=$((first_blow * rate / 1000))
expect_effect() {
  local at score
  read -r at score < <("$check" find "$SDL_DISKAUDIOFILE" "$1" $(($2 - 14400)) $(($2 + 14400)))
  awk -v s="$score" -v least="$3" 'BEGIN { exit !(s >= least) }' || fail "$4: $1 correlates at $score only (frame $at, due at $2)"
  echo "$4: $1 found at $(seconds "$at"), $(seconds $((at - $2))) from where it was due, correlation $score"
}
expect_effect hit_1 "$due" 0.6 "the first blow (under the hero's hurt)"
expect_effect hit_2 $((due + rate / 5)) 0.8 "the next blow heard"

# --mute: nothing sounds, clicks and music alike.
export SDL_DISKAUDIOFILE="$work/muted.raw"
game_start "$game --mute"
expect_title Form1
click_at 485 396 && expect_title Form2
click_at 528 152
sleep 2
game_stop "$closer"
expect_quiet -200 0 "$(played)" "--mute"
echo "--mute: $(seconds "$(played)") of silence"

# M is remembered: the next start is silent from its first frame, and M there brings the sound back.
settings="$XDG_CONFIG_HOME/orbovarn/settings"
export SDL_DISKAUDIOFILE="$work/remembered.raw"
game_start "$game"
expect_title Form1
sleep 1
xdotool key m
sleep 0.5
game_stop "$closer"
grep -qx 'muted=yes' "$settings" || fail "M is not kept in the settings: $(cat "$settings")"
game_start "$game"
expect_title Form1
sleep 1.5
expect_quiet -200 0 "$(played)" "the start after M"
xdotool key m
sleep 1.5
expect_sound $(($(played) - rate)) "$(played)" "M at the next start"
game_stop "$closer"
grep -qx 'muted=no' "$settings" || fail "M again is not kept in the settings: $(cat "$settings")"
echo "M kept: the next start silent, M there brings the sound back"

# No device, or one that will not open: one line, and the game plays on (and closes with status 0).
for broken in "SDL_AUDIODRIVER=no-such-driver" "SDL_AUDIODRIVER=alsa AUDIODEV=no-such-device"; do
  said="$work/said.txt"
  quiet_game() { exec env $broken "$game" 2>"$said"; }
  game_start quiet_game
  expect_title Form1
  sleep 1
  click_at 485 396 && expect_title Form2
  game_stop "$closer"
  [ "$game_status" = 0 ] || fail "$broken: the game ended with status $game_status"
  [ "$(wc -l <"$said")" = 1 ] || fail "$broken: the game said $(wc -l <"$said") lines: $(head -c 600 "$said")"
  grep -q '^orbovarn: no sound (.*); the game plays on silently$' "$said" || fail "$broken: $(cat "$said")"
  echo "$broken: $(cat "$said")"
done
echo "sound test passed"
