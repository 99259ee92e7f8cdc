#!/usr/bin/env bash
# The settings menu and the walking keys in the real window, through real X input: W, A, S, D walk by default; while
# the menu is open no key reaches the game nor its record; a key bound in the menu by the pointer and the keyboard
# walks the hero and is kept in the settings file, read back at the next start; the language chosen there is kept
# too; a corrupt settings file costs one line, is set aside untouched, and the game starts with its defaults; quit
# ends the game; with a window manager, full screen asked in the menu is granted, kept, and taken again at the next
# start. The menu's pages are saved in Russian and English in SHOTS_DIR.
#   settings_menu_test.sh GAME CLOSE_WINDOW SHOTS_DIR
set -euo pipefail
game=$1
closer=$2
shots=$3
source "$(dirname "$0")/../../tools/xvfb-game.sh"
work=$(mktemp -d)
wm_pid=""
trap '[ -z "$wm_pid" ] || kill "$wm_pid" 2>/dev/null; xvfb_stop; rm -rf "$work"' EXIT
mkdir -p "$shots"

# The game with its standard error kept in a file.
errors="$work/errors"
printf '#!/bin/sh\nexec "%s" "$@" 2>>"%s"\n' "$game" "$errors" >"$work/game"
chmod +x "$work/game"
settings_file() { echo "$XDG_CONFIG_HOME/orbovarn/settings"; }

# The menu's title bar is navy where the hub shows its grass; its rows and cells lie at these logical points.
navy=000080
menu_shows() { colour_is 300 220 "$navy"; }
menu_gone() { ! menu_shows; }
keys_row="512 436"          # the main page's fifth row, Keys
right_second_key="704 396"  # on the keys' page, the right arrow's row, its second key

xvfb_start 1280 1024

# W, A, S, D walk at first; the menu holds every key back from the game and from its record.
game_start "$work/game --record $work/first.rec"
game_to_hub true
xdotool key Escape
wait_for 20 menu_shows || fail "Esc did not open the menu"
shoot "$shots/menu-ru.png"
press d 34
sleep 0.5
expect_title Form3
xdotool key Escape
wait_for 20 menu_gone || fail "Esc did not close the menu"
press d 34
expect_title Form5
game_stop "$closer"
[ "$game_status" = 0 ] || fail "the game ended with status $game_status: $(tail -n 5 "$errors")"
grep -q '^key 39$' "$work/first.rec" || fail "D was not recorded as the right arrow"
! grep -Eq '^key (27|68)$' "$work/first.rec" || fail "a key pressed in the menu reached the record"
[ "$(grep -c '^key 39$' "$work/first.rec")" = 34 ] || fail "not 34 steps to the right in the record"

# A key bound in the menu: the pointer chooses its place, the keyboard gives it.
game_start "$work/game"
game_to_hub true
xdotool key Escape
wait_for 20 menu_shows || fail "Esc did not open the menu"
click_at $keys_row
sleep 0.5
shoot "$shots/menu-keys-ru.png"
click_at $right_second_key
sleep 0.3
xdotool key l
sleep 0.3
shoot "$shots/menu-keys-bound.png"
grep -qx 'walk-right=39 76' "$(settings_file)" || fail "the binding was not kept: $(cat "$(settings_file)")"
# L already walks: given to the left as well, the menu asks first, and No leaves it where it was.
xdotool key Up Return l
sleep 0.3
shoot "$shots/menu-question-ru.png"
xdotool key Escape
sleep 0.3
grep -qx 'walk-right=39 76' "$(settings_file)" || fail "No moved the key: $(cat "$(settings_file)")"
# Back to the main page, the language turned to English there, and both pages seen again.
xdotool key Escape Up Up Up Right
sleep 0.5
shoot "$shots/menu-en.png"
grep -qx 'language=en' "$(settings_file)" || fail "the language was not kept: $(cat "$(settings_file)")"
xdotool key Down Down Down Return
sleep 0.5
shoot "$shots/menu-keys-en.png"
xdotool key Escape Escape
wait_for 20 menu_gone || fail "the menu did not close"
press l 34
expect_title Form5
game_stop "$closer"
[ "$game_status" = 0 ] || fail "the game ended with status $game_status: $(tail -n 5 "$errors")"

# The next start reads them back: D walks no more, L does.
game_start "$work/game"
game_to_hub true
press d 34
sleep 0.5
expect_title Form3
press l 34
expect_title Form5
# Quit, from the menu's last row.
xdotool key Escape Up Return
game_stop true
[ "$game_status" = 0 ] || fail "quitting from the menu ended the game with status $game_status"
[ ! -s "$errors" ] || fail "the game complained: $(cat "$errors")"

# A corrupt settings file: one line, set aside untouched, the defaults (the card, W, A, S, D), a new file written.
printf 'walk-right=39 76\nguide-read=yes\n\001\002 not a setting\n' >"$(settings_file)"
cp "$(settings_file)" "$work/corrupt"
game_start "$work/game"
expect_colour 300 200 "$navy"     # the card of a first start
press space 1
game_to_hub true
press d 34
expect_title Form5
game_stop "$closer"
[ "$game_status" = 0 ] || fail "the game ended with status $game_status: $(tail -n 5 "$errors")"
[ "$(wc -l <"$errors")" = 1 ] || fail "not one line for the bad settings: $(cat "$errors")"
grep -q 'kept as .*settings.bad-' "$errors" || fail "the line does not say where the bad file went: $(cat "$errors")"
aside=$(ls "$XDG_CONFIG_HOME"/orbovarn/settings.bad-*)
cmp -s "$aside" "$work/corrupt" || fail "the bad settings were not kept as they were"
grep -qx 'guide-read=yes' "$(settings_file)" || fail "no new settings were written"
! grep -q 'walk-right' "$(settings_file)" || fail "the bad file's keys were taken"

# Full screen from the menu where a window manager grants it: kept, and the next start fills the screen again.
openbox --sm-disable >/dev/null 2>&1 &
wm_pid=$!
wait_for 20 sh -c 'xprop -root _NET_SUPPORTING_WM_CHECK | grep -q "window id"' || fail "openbox did not start"
window_size() { xwininfo -id "$game_window" | awk '/Width:/ {w=$2} /Height:/ {h=$2} END {print w "x" h}'; }
# Whether the window has that size now: asked anew on each of wait_for's tries.
window_is() { [ "$(window_size)" = "$1" ]; }
managed() { xprop -id "$game_window" WM_STATE | grep -q 'window state'; }
game_start "$work/game"
wait_for 20 managed || fail "openbox did not manage the window"
xdotool windowfocus "$game_window"
expect_title Form1
xdotool key Escape
wait_for 20 menu_shows || fail "Esc did not open the menu under the window manager"
xdotool key Down Down Return  # the third row, after the language's: full screen
wait_for 20 window_is 1280x1024 || fail "full screen from the menu left the window at $(window_size)"
wait_for 10 grep -qx 'fullscreen=yes' "$(settings_file)" || fail "full screen was not kept: $(cat "$(settings_file)")"
xdotool key Escape
game_stop "$closer"
game_start "$work/game"
wait_for 20 managed || fail "openbox did not manage the window"
wait_for 20 window_is 1280x1024 || fail "the next start left the window at $(window_size)"
game_stop "$closer"
[ "$game_status" = 0 ] || fail "the game ended with status $game_status: $(tail -n 5 "$errors")"
echo "settings menu test passed"
