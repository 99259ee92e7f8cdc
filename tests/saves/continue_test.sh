#!/usr/bin/env bash
# Continue as a player meets it, in the real window under a virtual display: a game played by X input to
# the hub, a shop and a walk, the window closed; started again, the choice shows over the title screen and
# a click on "Продолжить игру" puts the game back as it was closed, pixel for pixel. Compared through the
# simulator as well: the save left at the close answers the first record's closing checks, the second
# record begins with that very save, and it replays with every answer the same. Enter takes the choice
# too, --continue does without it, and --new starts afresh with the save kept until the first new save.
#   continue_test.sh GAME SIM CLOSE_WINDOW RUN_SCRIPT
set -euo pipefail
game=$1 sim=$2 closer=$3 run_script=$4
source "$(dirname "$0")/../../tools/xvfb-game.sh"
work=$(mktemp -d)
trap 'xvfb_stop; rm -rf "$work"' EXIT
keep_saves=1
export XDG_DATA_HOME=$work/data
save=$XDG_DATA_HOME/orbovarn/save

pixels_differing() { compare -metric AE "$1" "$2" null: 2>&1 || true; }
# The choice's dark face, inside its left edge below the second button.
choice_shown() { colour_is 340 528 202020; }
# The resume line of a record, as the bytes of its save.
resumed_save() { sed -n 's/^resume //p' "$1" | base64 -d; }

xvfb_start 1280 1024
game_start "$game --record $work/first.rec"
choice_shown && fail "a first start offers a saved game"
game_to_hub true
click_at 89 73                                  # the first merchant's shop
click_at 440 88                                 # item 3, for 750 of the human's 1000 gold
click_at 253 292                                # the shop's back button
press Right 12 && press Down 5
sleep 0.5
shoot "$work/closed.png"
game_stop "$closer"
[ "$game_status" = 0 ] || fail "the first game ended with status $game_status"
[ -s "$save" ] || fail "closing the window left no save in $save"
cp "$save" "$work/closed.save"

# The save is the game as it was closed: loaded, it answers the first record's last checks.
{ echo "load $work/closed.save"; sed -n '/^# how the game was left$/,$p' "$work/first.rec"; } >"$work/closed.sim"
cmake -DSIM="$sim" -DSCRIPT="$work/closed.sim" -P "$run_script" ||
  { cat "$work/closed.sim" >&2; fail "the save is not the game as it was closed"; }

game_start "$game --record $work/second.rec"
wait_for 20 choice_shown || fail "no choice over the title screen: $(colour_at 340 528)"
shoot "$work/choice.png"
click_at 512 422                                # "Продолжить игру"
expect_title Form3
sleep 0.5
shoot "$work/continued.png"
n=$(pixels_differing "$work/closed.png" "$work/continued.png")
[ "$n" = 0 ] || fail "the continued game shows $n pixels otherwise than the game that was closed"
press Left 4                                    # and plays on from there
game_stop "$closer"
resumed_save "$work/second.rec" | cmp -s - "$work/closed.save" || fail "the second record does not begin with the save"
cmake -DSIM="$sim" -DSCRIPT="$work/second.rec" -P "$run_script" ||
  { cat "$work/second.rec" >&2; fail "the continued game's record replays otherwise in the simulator"; }
cp "$save" "$work/played-on.save"

# Enter takes the marked button, Continue.
game_start "$game"
wait_for 20 choice_shown || fail "no choice at the third start"
xdotool key Return
expect_title Form3
game_stop "$closer"

# --continue asks nothing.
game_start "$game --continue"
expect_title Form3
game_stop "$closer"

# --new: the splash with no choice over it, and the save as it was until the new game is first saved.
cp "$save" "$work/before-new.save"
game_start "$game --new"
expect_title Form1
sleep 0.5
choice_shown && fail "--new still offers the saved game"
cmp -s "$save" "$work/before-new.save" || fail "--new wrote over the save before playing"
click_at 485 396                                # the splash's button: the new game's first save
expect_title Form2
wait_for 10 grep -q '^Showing Form2$' "$save" || fail "the new game's first screen was not saved"
cmp -s "$save.bak" "$work/before-new.save" || fail "the new game's first save did not keep the old one as its backup"
game_stop "$closer"
echo "continued in the window as it was closed"
