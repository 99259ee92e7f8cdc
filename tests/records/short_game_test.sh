#!/usr/bin/env bash
# A short game played through real X input in the real window and recorded: the hero selection, a
# purchase, the characteristics screen, an arena with a fight, the window's close control. The record
# must replay in the simulator with every answer the same, whatever the fight came to on a busy
# machine, and play back in the window to the same end.
#   short_game_test.sh GAME SIM CLOSE_WINDOW RUN_SCRIPT
set -euo pipefail
game=$1 sim=$2 closer=$3 run_script=$4
source "$(dirname "$0")/../../tools/xvfb-game.sh"
work=$(mktemp -d)
trap 'xvfb_stop; rm -rf "$work"' EXIT
record=$work/short.rec

xvfb_start 1280 1024
game_start "$game --record $record"
game_to_hub true
click_at 89 73                                  # the first merchant's shop
click_at 440 88                                 # item 3, for 750 of the human's 1000 gold
click_at 253 292                                # the shop's back button
click_at 60 12 && expect_title Form4            # the characteristics
click_at 760 152                                # the item into slot 4: paid for now
click_at 117 172 && expect_title Form3          # back to the hub
press Right 34 && expect_title Form5            # into the warriors' arena, who fight the hero
sleep 2
game_stop "$closer"
[ "$game_status" = 0 ] || fail "the recorded game ended with status $game_status"

grep -q '^click 760 152$' "$record" || fail "the record has no click on slot 4"
grep -q '^#> Form5$' "$record" || fail "the record does not end in the arena"
grep -q '^close$' "$record" || fail "the record does not end with the close control"
cmake -DSIM="$sim" -DSCRIPT="$record" -P "$run_script" || { cat "$record" >&2; fail "the simulator replays another game"; }

# Played back in the window, at its own speed, the record ends the game itself, every answer the same.
$game --replay "$record" || fail "the replay in the window ended with status $?"
echo "short game recorded and replayed"
