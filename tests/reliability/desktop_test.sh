#!/usr/bin/env bash
# The desktop game against a hostile environment under a virtual display: a window made far
# larger than any renderer draws, a closing terminal (SIGHUP), ending signals that come while
# the game is still starting, and its window destroyed by another program. The game must live
# through the first and end cleanly, with status 0 and nothing said, on the others.
#   desktop_test.sh GAME [RENDER_DRIVER...]
# ORBOVARN_WITHOUT_X11=1: the game was built without X11.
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

hang_up() { kill -HUP "$game_pid"; }
destroy_window() { xdotool windowclose "$1"; }
errors=$(mktemp)
game_quietly() { exec "$game" 2>"$errors"; }  # what it says goes to $errors
trap 'xvfb_stop; rm -f "$errors"' EXIT

# Waits for the game to end by itself and sets game_status. Up to two minutes: a sanitized game
# may first finish a sharper picture for the 8192 pixel window.
await_end() {
  local deadline=$((SECONDS + 120))
  while kill -0 "$game_pid" 2>/dev/null; do
    [ $SECONDS -lt $deadline ] || fail "the game did not end after $1"
    sleep 0.1
  done
  game_status=0
  wait "$game_pid" || game_status=$?
  game_pid=""
}

# Sends signal $1 as soon as the game runs its own code: once its first lines in main have caught
# the ending signals and hold them blocked (SIGHUP, SIGINT and SIGTERM in both masks of
# /proc/PID/status), long before SDL, the window or the first frame, and before any second thread.
ending_signals_held() {
  local caught blocked
  caught=$(awk '/^SigCgt:/ { print $2 }' "/proc/$1/status" 2>/dev/null) || return 1
  blocked=$(awk '/^SigBlk:/ { print $2 }' "/proc/$1/status" 2>/dev/null) || return 1
  [ -n "$caught" ] && [ -n "$blocked" ] || return 1
  local ending=$(((1 << (1 - 1)) | (1 << (2 - 1)) | (1 << (15 - 1))))  # HUP, INT, TERM
  (((0x$caught & ending) == ending && (0x$blocked & ending) == ending))
}
early_signal() {
  set -m  # with job control, so that a background game does not start with SIGINT ignored
  "$game" 2>"$errors" &
  game_pid=$!
  set +m
  local deadline=$((SECONDS + 60))
  until ending_signals_held "$game_pid"; do
    kill -0 "$game_pid" 2>/dev/null || fail "the game ended before it ran ($renderer renderer)"
    [ $SECONDS -lt $deadline ] || fail "the game never caught the ending signals ($renderer renderer)"
  done
  kill -"$1" "$game_pid"
  await_end "SIG$1 at start"
  [ "$game_status" = 0 ] || fail "SIG$1 at start ended the game with status $game_status ($renderer renderer)"
  [ ! -s "$errors" ] || fail "SIG$1 at start: $(head -c 600 "$errors")"
  echo "$renderer renderer: SIG$1 at start ends the game with status 0"
}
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
  hang_up
  await_end SIGHUP
  [ "$game_status" = 0 ] || fail "SIGHUP ended the game with status $game_status ($renderer renderer)"
  echo "$renderer renderer: SIGHUP ends the game with status 0"

  for signal in HUP TERM INT; do early_signal $signal; done

  # Another program destroys the window under the running game: the same end as its close control.
  # Only X11 tells the game; a game built without it ends as Xlib ends any program.
  if [ -n "${ORBOVARN_WITHOUT_X11:-}" ]; then
    echo "$renderer renderer: built without X11, a destroyed window is not tried"
    continue
  fi
  game_start game_quietly
  expect_colour 100 120 ffff00
  destroy_window "$game_window"
  await_end "its window was destroyed"
  [ "$game_status" = 0 ] || fail "the destroyed window ended the game with status $game_status ($renderer renderer)"
  [ ! -s "$errors" ] || fail "the destroyed window: $(head -c 600 "$errors")"
  echo "$renderer renderer: a destroyed window ends the game with status 0"
done
echo "desktop test passed"
