#!/usr/bin/env bash
# The desktop game against a hostile environment under a virtual display: a window made far
# larger than any renderer draws, and a closing terminal (SIGHUP). The game must live through
# the first and end cleanly, with status 0, on the second.
#   desktop_test.sh GAME [RENDER_DRIVER...]
set -euo pipefail
game=$1
shift
renderers=("$@")
[ ${#renderers[@]} -gt 0 ] || renderers=(default)
source "$(dirname "$0")/../../tools/xvfb-game.sh"
# SDL sizes its frame buffer for the oversized window before the game can ask it
# back, and copes when that allocation fails; under AddressSanitizer the failed
# allocation must come back as null, as it does from the C library, not abort.
export ASAN_OPTIONS="${ASAN_OPTIONS:-}${ASAN_OPTIONS:+:}allocator_may_return_null=1"
trap xvfb_stop EXIT

hang_up() { kill -HUP "$game_pid"; }
largest=8192
within_limit() {
  read -r width height < <(xwininfo -id "$game_window" | awk '/Width:/ {w=$2} /Height:/ {h=$2} END {print w, h}')
  [ "$width" -le $largest ] && [ "$height" -le $largest ]
}

xvfb_start 1280 1024
for renderer in "${renderers[@]}"; do
  if [ "$renderer" = default ]; then unset SDL_RENDER_DRIVER; else export SDL_RENDER_DRIVER=$renderer; fi
  game_start "$game"
  for size in "32767 32767" "23171 23171" "40000 300" "300 40000"; do
    # No window manager here to hold the window to its limit: the game must.
    xdotool windowsize "$game_window" $size
    wait_for 30 within_limit
    kill -0 "$game_pid" 2>/dev/null || fail "the game died at $size ($renderer renderer)"
    within_limit || fail "the window stays at ${width}x$height after $size ($renderer renderer)"
    echo "$renderer renderer: asked for ${size/ /x}, the window is ${width}x$height"
  done
  # Back at an ordinary size the game still draws: the splash's yellow panel shows.
  xdotool windowsize "$game_window" 1280 1024
  expect_colour 100 120 ffff00
  game_stop hang_up
  [ "$game_status" = 0 ] || fail "SIGHUP ended the game with status $game_status ($renderer renderer)"
  echo "$renderer renderer: SIGHUP ends the game with status 0"
done
echo "desktop test passed"
