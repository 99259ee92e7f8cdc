#!/usr/bin/env bash
# Killed while it saves: the real game under a virtual display, continued, then paused by P (a pause is a
# save, written on the game's own writer thread) and killed with SIGKILL at a random instant around that
# save, round after round. Every time the save that remains is whole: it loads in the simulator and is
# either the one there before the round or the one the game made in it, never a mix or nothing; the
# backup is whole too; the next round continues from it.
#   crash_test.sh GAME SIM CLOSE_WINDOW RUN_SCRIPT [ROUNDS]
set -euo pipefail
game=$1 sim=$2 closer=$3 rounds=${5:-200}
source "$(dirname "$0")/../../tools/xvfb-game.sh"
work=$(mktemp -d)
trap 'xvfb_stop; rm -rf "$work"' EXIT
keep_saves=1
export XDG_DATA_HOME=$work/data
folder=$XDG_DATA_HOME/orbovarn
save=$folder/save

loads() { [ -z "$(echo "load $1" | "$sim" 2>&1 >/dev/null)" ]; }
clock_of() { sed -n 's/^Clock //p' "$1"; }

xvfb_start 1024 768
game_start "$game"
game_to_hub true
game_stop "$closer"
loads "$save" || fail "the first save does not load"

before=0 after=0 mid_write=0
RANDOM=$$
for ((round = 1; round <= rounds; round++)); do
  cp "$save" "$work/before.save"
  "$game" --continue 2>>"$work/said" &
  game_pid=$!
  deadline=$((SECONDS + 30))
  until xdotool search --name '^Form3$' >/dev/null 2>&1; do
    [ $SECONDS -lt $deadline ] || fail "round $round: the continued game showed no hub"
    sleep 0.02
  done
  sleep 0.1
  # From before the game has heard the key to after its save is down: a write takes about a millisecond.
  delay=$((RANDOM % 16))
  xdotool key --delay 0 p &
  typing=$!
  [ "$delay" = 0 ] || sleep "0.$(printf '%03d' "$delay")"
  kill -KILL "$game_pid"
  wait "$game_pid" 2>/dev/null || true
  game_pid=""
  wait "$typing" 2>/dev/null || true

  [ -f "$save" ] || fail "round $round: the kill left no save"
  loads "$save" || { cp "$save" "$work/torn.save"; fail "round $round: the save that remains does not load"; }
  [ ! -f "$save.bak" ] || loads "$save.bak" || fail "round $round: the backup does not load"
  if cmp -s "$save" "$work/before.save"; then
    before=$((before + 1))
  else
    [ "$(clock_of "$save")" -ge "$(clock_of "$work/before.save")" ] || fail "round $round: an older save came back"
    grep -q '^Showing Form3$' "$save" || fail "round $round: a save of another game"
    after=$((after + 1))
  fi
  torn=0
  for f in "$folder"/* "$folder"/.[!.]*; do
    case ${f##*/} in
      save | save.bak | '.[!.]*') ;;
      .save.*.tmp | save.bak.new) torn=1 ;;  # killed mid-write: cleared by the next write
      *) fail "round $round: $f is left in the save folder" ;;
    esac
  done
  mid_write=$((mid_write + torn))
done
[ ! -s "$work/said" ] || { cat "$work/said" >&2; fail "the game said something while it was killed"; }
[ "$before" -gt 0 ] && [ "$after" -gt 0 ] ||
  fail "the kills all came on one side of the save ($before before, $after after): they prove little"
echo "$rounds kills around a save: $before left the save before, $after the one after ($mid_write of them" \
     "killed mid-write, its temporary file left); each loaded"
