#!/usr/bin/env bash
# A gamepad alone plays the real window under a virtual display (tests/sdl/gamepad_play.cpp): the
# selection, a purchase, a slot, the menu bar, a walk into an arena with the pad unplugged on the way,
# the settings menu opened, moved in and closed.
# Its record must replay in the simulator with every answer the same: the pad's clicks are clicks.
#   gamepad_test.sh GAMEPAD_PLAY SIM RUN_SCRIPT [SHOTS]
set -euo pipefail
play=$1 sim=$2 run_script=$3 shots=${4:-}
source "$(dirname "$0")/../../tools/xvfb-game.sh"
work=$(mktemp -d)
trap 'xvfb_stop; rm -rf "$work"' EXIT
record=$work/pad.rec
shot=${shots:+$shots/pad_cursor.bmp $shots/pad_menu.bmp}

xvfb_start 1280 1024
"$play" "$record" $shot || fail "the game played with a gamepad went another way"
grep -q '^click ' "$record" || fail "the record has no click"
grep -q '^menu N1$' "$record" || fail "the record has no menu item"
grep -q '^#> Form5$' "$record" || fail "the record does not end in the arena"
cmake -DSIM="$sim" -DSCRIPT="$record" -P "$run_script" || { cat "$record" >&2; fail "the simulator replays another game"; }
echo "a gamepad played the game"
