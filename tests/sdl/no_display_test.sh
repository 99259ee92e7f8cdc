#!/usr/bin/env bash
# With no display to open, or only SDL's invisible drivers, the game says so in one line on
# standard error and ends with status 1.
#   no_display_test.sh GAME
set -uo pipefail
game=$1
check() {
  local what=$1
  shift
  local err status
  # A driver that shows nothing must not leave the game running unseen.
  err=$(timeout 60 env "$@" "$game" 2>&1 >/dev/null)
  status=$?
  if [ "$status" != 1 ] || [ "$(printf '%s\n' "$err" | wc -l)" != 1 ] || [[ $err != "orbovarn: no display"* ]]; then
    echo "FAILED ($what): status $status, standard error:"
    printf '%s\n' "$err"
    exit 1
  fi
  echo "$what: $err"
}
check "no display" -u DISPLAY -u WAYLAND_DISPLAY -u XDG_RUNTIME_DIR -u SDL_VIDEODRIVER
check "invisible driver" SDL_VIDEODRIVER=dummy
check "offscreen driver" SDL_VIDEODRIVER=offscreen
# Another name of the dummy driver: refused for what it is, not for its name.
check "evdev driver" SDL_VIDEODRIVER=evdev
echo "no display test passed"
