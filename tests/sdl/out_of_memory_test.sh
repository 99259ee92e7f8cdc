#!/usr/bin/env bash
# The desktop game with too little memory for its sharper pictures: under a virtual display and
# `ulimit -v`, the hub's window made 4000 x 3000 and then 8192 x 8192 must leave the game playing
# (a picture that cannot be made sharper is drawn from its own pixels), say one line for each
# picture that lost something, and end with status 0 when its window is closed.
#   out_of_memory_test.sh GAME CLOSE_WINDOW
set -euo pipefail
game=$1
closer=$2
source "$(dirname "$0")/../../tools/xvfb-game.sh"
said=$(mktemp)
trap 'xvfb_stop; rm -f "$said"' EXIT

# About 100 MB of address space: the game plays its screens at an ordinary size, while the
# resized copy of a background at 8192 x 8192 alone would take 268 MB.
limited() {
  ulimit -v 100000
  exec "$game" 2>"$said"
}
alive() { kill -0 "$game_pid" 2>/dev/null || fail "the game ended at $1: $(cat "$said")"; }
hub() {
  expect_colour 800 124 008000  # green ground where no sprite stands
  expect_colour 1010 5 f0f0f0   # the menu bar
}

xvfb_start 1280 1024
game_start limited
game_to_hub :
hub
for size in "4000 3000" "8192 8192"; do
  xdotool windowsize "$game_window" $size
  # Long enough for the sharper versions' worker to try the pictures at that size.
  sleep 3
  alive "${size/ /x}"
  echo "alive at ${size/ /x}"
done
xdotool windowsize "$game_window" 1280 1024
hub
alive "1280x1024"
game_stop "$closer"
echo "what the game said:"
cat "$said"
[ "$game_status" = 0 ] || fail "the game ended with status $game_status"
# One line for each picture: none twice, none from outside the game.
if grep -v '^orbovarn: picture [a-z_0-9]* ' "$said"; then fail "a line that is not the game's own"; fi
[ -z "$(sort "$said" | uniq -d)" ] || fail "a line said twice"
echo "out of memory test passed"
