#!/usr/bin/env bash
# Each bad save as a player meets it, in the real window under a virtual display: a truncated save, a
# flipped bit, a wrong version, another program's file, an empty one and a huge one each cost one line
# on standard error, are renamed aside with every byte kept, and the game starts new at its splash (or
# offers the backup, when that is good); status 0. A folder that cannot be written (read-only, a full
# disk, HOME unset): one line however often the game tries, the game plays on to the hub, and status 1,
# since what was played could not be kept.
#   bad_saves_test.sh GAME SIM CLOSE_WINDOW RUN_SCRIPT
set -euo pipefail
game=$1 sim=$2 closer=$3
source "$(dirname "$0")/../../tools/xvfb-game.sh"
work=$(mktemp -d)
trap 'xvfb_stop; rm -rf "$work"' EXIT
keep_saves=1
said=$work/said

# The game with what it says kept; $launch may put it in a namespace of its own first.
launch=""
run_game() { exec $launch "$game" "$@" 2>"$said"; }
choice_shown() { colour_is 340 528 202020; }
lines_said() { wc -l <"$said"; }

xvfb_start 1024 768

# A good save and its bytes spoilt in each way.
export XDG_DATA_HOME=$work/good
game_start run_game
game_to_hub true
game_stop "$closer"
good=$work/good/orbovarn/save
[ -s "$good" ] || fail "no save to spoil"
size=$(stat -c %s "$good")
head -c $((size / 2)) "$good" >"$work/truncated"
cp "$good" "$work/flipped"
printf '\x04' | dd of="$work/flipped" bs=1 seek=$((size / 3)) conv=notrunc status=none
sed 's/^format 1$/format 7/' "$good" >"$work/version"
cp "$(dirname "$0")/../../packaging/screenshots/hub.png" "$work/other" 2>/dev/null ||
  head -c 3000 /bin/sh >"$work/other"
: >"$work/empty"
head -c $((2 * 1024 * 1024)) /dev/zero | tr '\0' 'x' >"$work/huge"

check_set_aside() {
  local kind=$1 reason=$2 folder=$XDG_DATA_HOME/orbovarn
  [ "$(lines_said)" = 1 ] || { cat "$said" >&2; fail "$kind: not one line"; }
  grep -q "the saved game cannot be continued: .*$reason.*kept as $folder/save.bad-" "$said" ||
    { cat "$said" >&2; fail "$kind: the line does not say why and where it is kept"; }
  local aside
  aside=$(ls "$folder"/save.bad-* 2>/dev/null | head -n 1)
  [ -n "$aside" ] && cmp -s "$aside" "$work/$kind" || fail "$kind: not kept aside whole"
}

for case in "truncated|cut short" "flipped|checksum does not match" "version|newer version" \
            "other|not a saved game" "empty|is empty" "huge|larger than"; do
  kind=${case%%|*} reason=${case#*|}
  export XDG_DATA_HOME=$work/$kind.data
  mkdir -p "$XDG_DATA_HOME/orbovarn"
  cp "$work/$kind" "$XDG_DATA_HOME/orbovarn/save"
  game_start run_game
  expect_title Form1
  sleep 0.5
  choice_shown && fail "$kind: a bad save is offered"
  game_stop "$closer"
  [ "$game_status" = 0 ] || fail "$kind: status $game_status"
  check_set_aside "$kind" "$reason"
done

# With a good backup beside it, the bad save goes aside and the backup is offered instead.
export XDG_DATA_HOME=$work/backup.data
mkdir -p "$XDG_DATA_HOME/orbovarn"
cp "$work/flipped" "$XDG_DATA_HOME/orbovarn/save"
cp "$good" "$XDG_DATA_HOME/orbovarn/save.bak"
game_start run_game
wait_for 20 choice_shown || fail "the good backup is not offered"
check_set_aside flipped "checksum does not match"
grep -q "the game saved before it is offered instead" "$said" || fail "the line does not say the backup is offered"
click_at 512 422
expect_title Form3
game_stop "$closer"
[ "$game_status" = 0 ] || fail "continuing the backup ended with status $game_status"

# Where nothing can be written: one line, the game plays on, status 1.
unwritable() {
  local kind=$1 reason=$2
  game_start run_game
  game_to_hub true
  xdotool key p && sleep 0.3 && xdotool key p      # a pause saves again
  game_stop "$closer"
  [ "$game_status" = 1 ] || fail "$kind: status $game_status, not 1"
  [ "$(lines_said)" = 1 ] || { cat "$said" >&2; fail "$kind: not one line"; }
  grep -q "the game cannot be saved: .*$reason" "$said" || { cat "$said" >&2; fail "$kind: the line does not say why"; }
}
export -n XDG_DATA_HOME
(unset XDG_DATA_HOME HOME; unwritable "HOME unset" "neither XDG_DATA_HOME nor HOME is set")

# A folder of its own mounted read-only, or full, in a mount namespace of the game's own (as root, or
# in a user namespace); without either, a folder the player may not write stands in for read-only.
if unshare --user --map-root-user --mount true 2>/dev/null; then
  export XDG_DATA_HOME=$work/mounted
  mkdir -p "$XDG_DATA_HOME"
  # The game is started by a script that mounts first, inside the namespace.
  launch_in() {
    printf '#!/bin/sh\n%s\nexec "$@"\n' "$1" >"$work/in-namespace.sh"
    chmod +x "$work/in-namespace.sh"
    launch="unshare --user --map-root-user --mount $work/in-namespace.sh"
  }
  launch_in "mount -t tmpfs -o ro,size=64k none '$XDG_DATA_HOME' || exit 9"
  unwritable "read-only" "Read-only file system"
  launch_in "mount -t tmpfs -o size=16k none '$XDG_DATA_HOME' && head -c 1M /dev/zero >'$XDG_DATA_HOME/filler' 2>/dev/null; mkdir -p '$XDG_DATA_HOME/orbovarn'"
  unwritable "full disk" "No space left on device"
  launch=""
elif [ "$(id -u)" != 0 ]; then
  export XDG_DATA_HOME=$work/locked
  mkdir -p "$XDG_DATA_HOME" && chmod 500 "$XDG_DATA_HOME"
  unwritable "read-only" "Permission denied"
  echo "no mount namespace here: a full disk was not tried" >&2
else
  echo "no mount namespace here and running as root: a read-only folder and a full disk were not tried" >&2
fi
echo "every bad save cost one line and was kept aside; an unwritable folder one line"
