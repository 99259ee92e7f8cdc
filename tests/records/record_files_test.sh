#!/usr/bin/env bash
# What a player keeps in a record file, through real X input in the real window: a game that cannot
# start leaves the file as it was, a game killed before its first save too, a game killed mid-way leaves
# the record as far as its last save in place, beside the partial record (kept by the next one), a record that cannot be written says so at once in one line and the game plays
# on (a full device, a full 16 KB disk), and a record whose file is deleted says so at the next save.
#   record_files_test.sh GAME SIM CLOSE_WINDOW RUN_SCRIPT
set -euo pipefail
game=$1 sim=$2 closer=$3
source "$(dirname "$0")/../../tools/xvfb-game.sh"
work=$(mktemp -d)
disk=""
cleanup() {
  xvfb_stop
  if [ -n "$disk" ]; then umount "$disk" 2>/dev/null || true; fi
  rm -rf "$work"
}
trap cleanup EXIT
errors=$work/errors
kept=$(dirname "$0")/whole_game.rec

# Exactly one line on standard error, matching $1.
one_line() {
  [ "$(wc -l <"$errors")" = 1 ] && grep -qE "$1" "$errors" || fail "$2: said $(head -c 600 "$errors")"
}
# The game's window takes a click: the splash's button opens the selection.
plays_on() {
  click_at 485 396
  expect_title Form2
}

xvfb_start 1280 1024

# A game that cannot start (no display for it) leaves the record it was told to write over untouched.
mkdir "$work/nodisplay"
cp "$kept" "$work/nodisplay/precious.rec"
status=0
env -u DISPLAY -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER "$game" --record "$work/nodisplay/precious.rec" 2>"$errors" || status=$?
[ "$status" = 1 ] || fail "with no display the game ended with status $status"
one_line '^orbovarn: no display' "no display"
cmp -s "$kept" "$work/nodisplay/precious.rec" || fail "a game that never started changed the record it was to write over"
[ "$(ls -A "$work/nodisplay")" = precious.rec ] || fail "a game that never started left $(ls -A "$work/nodisplay")"
echo "no display: the old record is untouched"

# Killed before the game was first saved (on its splash): the old record stays as it was.
mkdir "$work/early"
cp "$kept" "$work/early/precious.rec"
game_start "$game --record $work/early/precious.rec"
sleep 0.5
kill -KILL "$game_pid"
wait "$game_pid" 2>/dev/null || true
game_pid=""
cmp -s "$kept" "$work/early/precious.rec" || fail "a game killed before its first save changed the old record"

# Killed mid-way: at each save of the game its record so far was put in place, whole and checking itself
# (here the hub's), the game since is beside it, and the next record keeps that.
mkdir "$work/killed"
cp "$kept" "$work/killed/precious.rec"
game_start "$game --record $work/killed/precious.rec"
game_to_hub true
sleep 0.5
killed=$game_pid
kill -KILL "$game_pid"
wait "$game_pid" 2>/dev/null || true
game_pid=""
"$sim" --check <"$work/killed/precious.rec" >/dev/null || fail "the record put in place at the last save does not check"
grep -q '^#> Form3$' "$work/killed/precious.rec" || fail "the record in place does not reach the hub, where the game was last saved"
partial=$work/killed/.precious.rec.$killed.tmp
grep -q '^click ' "$partial" || fail "the killed game left no partial record"
"$sim" <"$partial" >/dev/null || fail "the partial record does not replay"
status=0
"$sim" --check <"$partial" >/dev/null 2>"$errors" || status=$?
[ "$status" = 1 ] && grep -q 'incomplete' "$errors" || fail "the partial record is not seen as incomplete"
cp "$partial" "$work/partial.rec"
game_start "$game --record $work/killed/precious.rec"
game_stop "$closer"
[ "$game_status" = 0 ] || fail "the next game ended with status $game_status"
"$sim" --check <"$work/killed/precious.rec" >/dev/null || fail "the next record does not check"
cmp -s "$work/partial.rec" "$work"/killed/precious.rec.partial-* || fail "the partial record was not kept: $(ls -A "$work/killed")"
echo "killed: the old record stays until the game is first saved, the record as far as the last save after it, and the partial one is kept"

# A device that is full: one line at once, the game plays on, status 1 at the end and nothing more said.
game_start "$game --record /dev/full" 2>"$errors"
wait_for 10 test -s "$errors" || fail "a record on a full device was not reported at once"
one_line '^orbovarn: cannot write /dev/full: No space left on device; the game plays on unrecorded$' "/dev/full"
plays_on
game_stop "$closer"
[ "$game_status" = 1 ] || fail "a record that could not be written ended with status $game_status"
one_line 'No space left' "/dev/full at the end"
echo "/dev/full: said at once, played on, status 1"

# A disk that fills up while the game is recorded: a 16 KB tmpfs where that can be mounted, else a
# file size limit of the 12 KB such a disk leaves beside the old record (4000 bytes), which stays.
mkdir "$work/disk"
if mount -t tmpfs -o size=16k tmpfs "$work/disk" 2>/dev/null; then
  disk=$work/disk full="No space left on device" how="a full 16 KB tmpfs"
else
  full="File too large" how="a 12 KB file size limit"
fi
head -c 4000 "$kept" >"$work/disk/old.rec"
cp "$work/disk/old.rec" "$work/old.rec"
(
  # Started here, not by game_start: a save folder of its own all the same, so no game before it is offered.
  export XDG_DATA_HOME=$work/disk-saves
  [ -n "$disk" ] || ulimit -f 12
  exec "$game" --record "$work/disk/old.rec" 2>"$errors"
) &
game_pid=$!
wait_for 60 xdotool search --name '^Form1$' || fail "no window with the record on $how"
game_window=$(xdotool search --name '^Form1$' | head -n 1)
# Clicks on the splash's empty sky, each a line of the record, until the disk is full.
to_pixel 60 60
xdotool mousemove "$px" "$py" click --repeat 1000 --delay 4 1
wait_for 20 test -s "$errors" || fail "$how was not reported as the record filled it"
one_line "^orbovarn: cannot write $work/disk/old.rec: $full; the game plays on unrecorded, and $work/disk/old.rec is left as it was$" "$how"
plays_on
game_stop "$closer"
[ "$game_status" = 1 ] || fail "$how: the game ended with status $game_status"
one_line "$full" "$how at the end"
cmp -s "$work/old.rec" "$work/disk/old.rec" || fail "$how: the old record was changed"
[ "$(ls -A "$work/disk")" = old.rec ] || fail "$how: left $(ls -A "$work/disk")"
echo "$how: said at once, played on, the old record kept, status 1"

# The record's file deleted while the game is played: said at the next save (the next screen), status 1.
mkdir "$work/deleted"
game_start "$game --record $work/deleted/game.rec" 2>"$errors"
plays_on
rm "$work"/deleted/.game.rec.*.tmp
click_at 528 152                                # RadioButton1, a human
game_stop "$closer"
[ "$game_status" = 1 ] || fail "a record whose file was deleted ended with status $game_status"
one_line "^orbovarn: $work/deleted/game.rec cannot be put in place: .*, which it was written into, was deleted; the game plays on unrecorded" "deleted"
# What was put in place at the save before the deletion (the selection's) stays, whole.
[ "$(ls -A "$work/deleted")" = game.rec ] || fail "a deleted record left $(ls -A "$work/deleted")"
"$sim" --check <"$work/deleted/game.rec" >/dev/null || fail "the record kept before the deletion does not check"
echo "deleted while played: said at the next save, status 1"
