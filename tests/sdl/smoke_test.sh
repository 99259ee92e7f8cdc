#!/usr/bin/env bash
# Plays the real game under a virtual display: splash, hero selection, hub, the menu's screens,
# a shop and the potion, both paths of arenas and the demon who sends the hero back to the hub,
# then the window's close control; checks each screen by colours its layout fixes and the exit
# status 0.
#   smoke_test.sh GAME CLOSE_WINDOW [WIDTHxHEIGHT]
set -euo pipefail
game=$1
closer=$2
size=${3:-1280x1024}
source "$(dirname "$0")/../../tools/xvfb-game.sh"
trap xvfb_stop EXIT

check_screen() {
  case $1 in
    splash)
      expect_colour 100 120 ffff00      # Panel1 "ORBO", yellow
      expect_colour 250 40 800080       # Panel2 "VARN", purple
      expect_colour 3 3 000000          # the black border around the artwork
      ;;
    selection)
      expect_colour 140 20 f0f0f0       # Panel1, button face
      expect_colour 660 190 f0f0f0      # Button1's face
      ;;
    hub | defeated)
      # Green ground where no sprite of the layout ever stands (below the 24-point menu bar).
      expect_colour 800 124 008000
      expect_colour 250 374 008000
      expect_colour 700 544 008000
      expect_colour 1010 5 f0f0f0       # the menu bar
      ;;
    characteristics) expect_colour 300 700 f0f0f0 ;;  # button face under empty slots
    credits) expect_colour 700 420 f0f0f0 ;;          # the back button's face
    help) expect_colour 440 500 f0f0f0 ;;             # the back button's face
    shops) expect_colour 222 284 f0f0f0 ;;            # the open shop's back button
    # Each arena's own colour where none of its sprites stands.
    warriors) expect_colour 600 700 008080 ;;
    blocks) expect_colour 600 700 808080 ;;
    beast) expect_colour 300 700 008000 ;;
    scorpions) expect_colour 600 700 ffffe1 ;;
    slimes) expect_colour 300 720 000080 ;;
    golem) expect_colour 100 700 808000 ;;
    demon) expect_colour 900 700 800000 ;;
  esac
}

xvfb_start "${size%x*}" "${size#*x}"
game_start "$game"
game_to_hub check_screen
game_tour check_screen
[ -n "${ORBOVARN_SHOTS:-}" ] && shoot "$ORBOVARN_SHOTS"
game_stop "$closer"
[ "$game_status" = 0 ] || fail "the game ended with status $game_status"
echo "smoke test passed"
