#!/usr/bin/env bash
# The card that teaches the game, in the real window: shown at the first start over the splash, closed by a key,
# remembered in the settings file so the next start goes without it, and shown again by the help screen's button,
# closed by a click.
#   guide_card_test.sh GAME CLOSE_WINDOW
set -euo pipefail
game=$1
closer=$2
source "$(dirname "$0")/../../tools/xvfb-game.sh"
trap xvfb_stop EXIT
settings() { cat "$XDG_CONFIG_HOME/orbovarn/settings" 2>/dev/null || true; }

# The card's title bar is navy where the splash shows its purple panel and the help screen its hall.
card=000080 splash=800080

xvfb_start 1280 1024
first_start
game_start "$game"
expect_colour 300 200 "$card"
[ -z "$(settings)" ] || fail "the settings were written before the card was read"
# Keys and clicks on the card close it and reach nothing else.
press space 1
expect_colour 300 200 "$splash"
expect_title Form1
settings | grep -qx 'guide-read=yes' || fail "the settings do not remember the card: $(settings)"
game_stop "$closer"
[ "$game_status" = 0 ] || fail "the game ended with status $game_status"

game_start "$game"
sleep 1
expect_colour 300 200 "$splash"
game_to_hub true
click_at 246 12 && expect_title Form13       # the menu's Help
click_at 724 536                             # the help screen's own button for the card
expect_colour 300 200 "$card"
click_at 516 536                             # over the help screen's Back: the click only closes the card
card_gone() { ! colour_is 300 200 "$card"; }
wait_for 20 card_gone || fail "a click did not close the card"
expect_title Form13
click_at 516 536 && expect_title Form3
game_stop "$closer"
[ "$game_status" = 0 ] || fail "the game ended with status $game_status"
echo "guide card test passed"
