#!/usr/bin/env bash
# Full screen where nothing grants it: on a virtual display with no window manager, a window of
# 1100 x 700 on a 1920 x 1080 screen is asked for full screen by F11 and by Alt+Enter. It keeps its
# size, and the picture and the clicks stay laid out for it: the splash shows whole in the window
# and a click on its button, aimed by the window's real size, opens the hero selection. Then a
# window manager starts (openbox), and F11 makes the window the whole screen, clicks landing there.
#   fullscreen_test.sh GAME
set -euo pipefail
game=$1
source "$(dirname "$0")/../../tools/xvfb-game.sh"
wm_pid=""
trap '[ -z "$wm_pid" ] || kill "$wm_pid" 2>/dev/null; xvfb_stop' EXIT

window_size() { xwininfo -id "$game_window" | awk '/Width:/ {w=$2} /Height:/ {h=$2} END {print w "x" h}'; }
# Asked anew on each try: the window manager resizes the window a moment after the key.
size_is() { test "$(window_size)" = "$1"; }

xvfb_start 1920 1080
game_start "$game"
xdotool windowmove "$game_window" 0 0 windowsize "$game_window" 1100 700
wait_for 10 size_is 1100x700 || fail "the window is $(window_size), not 1100x700"
expect_colour 100 120 ffff00                     # Panel1 "ORBO", yellow, in the window's picture
for keys in F11 alt+Return; do
  xdotool key "$keys"
  sleep 1
  [ "$(window_size)" = 1100x700 ] || fail "after $keys the window is $(window_size)"
  # The splash's corners, as the window shows them.
  expect_colour 3 3 000000                       # the black border around the artwork
  expect_colour 1020 740 000000
  expect_colour 250 40 800080                    # Panel2 "VARN", purple
done
click_at 485 396                                 # Form1 Button1 "продолжить"
expect_title Form2

openbox --sm-disable >/dev/null 2>&1 &
wm_pid=$!
wait_for 20 sh -c 'xprop -root _NET_SUPPORTING_WM_CHECK | grep -q "window id"' || fail "openbox did not start"
# Openbox announces itself before it has taken the windows already there; a request for full
# screen sent before it manages the game's window is lost (seen on slow, sanitized builds).
wait_for 20 sh -c "xprop -id $game_window WM_STATE | grep -q 'window state'" || fail "openbox did not manage the window"
xdotool windowfocus "$game_window"
xdotool key F11
wait_for 10 size_is 1920x1080 || fail "with a window manager F11 left the window at $(window_size)"
expect_colour 140 20 f0f0f0                      # the selection's Panel1, a button face
click_at 528 152                                 # RadioButton1, a human
click_at 792 336                                 # Button1 "начать"
expect_title Form3
game_stop
[ "$game_status" = 0 ] || fail "the game ended with status $game_status"
echo "without a window manager full screen is refused, the picture and the clicks fitting the window; with one it is granted"
