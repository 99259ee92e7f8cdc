# Playing the real game on a virtual X display; sourced by the smoke test and tools/screenshots.sh.
#
#   xvfb_start WIDTH HEIGHT    starts Xvfb on a display it finds free and exports DISPLAY
#   game_start GAME            starts the game and waits for its splash window
#   game_to_hub ON_SCREEN      clicks from the splash through the hero selection to the
#                              hub, running "ON_SCREEN splash|selection|hub" on each
#   click_at X Y               clicks the pixel that shows logical point X, Y
#   colour_at X Y              the colour (rrggbb) at logical point X, Y, from a screenshot
#   expect_colour X Y RRGGBB   waits until the point shows that colour, or fails
#   expect_title NAME          waits until the window is titled NAME, or fails
#   shoot FILE                 saves a screenshot of the whole display
#   game_stop [CLOSER]         closes the window with CLOSER WINDOW_ID (or SIGTERM) and
#                              sets game_status to the game's exit status
#   xvfb_stop                  ends the game if still running, and Xvfb
# Logical points are those of the game's 1024 x 744 picture (the hub's menu bar included).

game_pid=""
xvfb_pid=""
game_window=""
game_status=""

fail() {
  echo "FAILED: $* (display ${DISPLAY:-none})" >&2
  exit 1
}

# Waits up to $1 seconds for the command after it to succeed.
wait_for() {
  local seconds=$1
  shift
  local deadline=$((SECONDS + seconds))
  until "$@" >/dev/null 2>&1; do
    [ $SECONDS -lt $deadline ] || return 1
    sleep 0.2
  done
}

xvfb_start() {
  # Xvfb picks a free display itself and writes its number to the given descriptor.
  local number_file
  number_file=$(mktemp)
  # -noreset: the server must not reset when a probe such as xdpyinfo disconnects,
  # or the game may connect while it is resetting and find no display.
  Xvfb -displayfd 3 -noreset -screen 0 "${1}x${2}x24" -nolisten tcp 3>"$number_file" >/dev/null 2>&1 &
  xvfb_pid=$!
  wait_for 20 test -s "$number_file" || fail "Xvfb did not start"
  export DISPLAY=":$(head -n 1 "$number_file")"
  rm -f "$number_file"
  wait_for 20 xdpyinfo || fail "Xvfb did not answer on $DISPLAY"
}

game_start() {
  "$1" &
  game_pid=$!
  local deadline=$((SECONDS + 60))
  until xdotool search --name '^Form1$' >/dev/null 2>&1; do
    kill -0 "$game_pid" 2>/dev/null || fail "the game ended before its window appeared"
    [ $SECONDS -lt $deadline ] || fail "no splash window appeared"
    sleep 0.2
  done
  game_window=$(xdotool search --name '^Form1$' | head -n 1)
}

# Sets px, py to the middle pixel (on the display) of logical point $1, $2.
to_pixel() {
  local X Y WIDTH HEIGHT WINDOW SCREEN num den cw ch ox oy
  eval "$(xdotool getwindowgeometry --shell "$game_window")"
  if [ $((WIDTH * 744)) -le $((HEIGHT * 1024)) ]; then num=$WIDTH den=1024; else num=$HEIGHT den=744; fi
  cw=$((1024 * num / den)) ch=$((744 * num / den))
  ox=$(((WIDTH - cw) / 2)) oy=$(((HEIGHT - ch) / 2))
  px=$((X + ox + ($1 * num / den + ($1 + 1) * num / den - 1) / 2))
  py=$((Y + oy + ($2 * num / den + ($2 + 1) * num / den - 1) / 2))
}

click_at() {
  to_pixel "$1" "$2"
  xdotool mousemove "$px" "$py"
  sleep 0.1
  xdotool click 1
}

colour_at() {
  to_pixel "$1" "$2"
  import -window root png:- | convert - -format "%[hex:u.p{$px,$py}]" info: | tr 'A-F' 'a-f'
}

expect_colour() {
  wait_for 20 test "$(colour_at "$1" "$2")" = "$3" ||
    fail "logical point $1,$2 shows $(colour_at "$1" "$2"), not $3"
}

expect_title() {
  wait_for 20 test "$(xdotool getwindowname "$game_window")" = "$1" ||
    fail "the window is titled \"$(xdotool getwindowname "$game_window")\", not \"$1\""
}

shoot() {
  import -window root "$1"
}

game_to_hub() {
  local on_screen=$1
  expect_title Form1
  "$on_screen" splash
  click_at 485 396            # Form1 Button1 "продолжить"
  expect_title Form2
  "$on_screen" selection
  click_at 792 336            # Button1 "начать" is still disabled
  sleep 0.5
  expect_title Form2
  click_at 528 152            # RadioButton1
  click_at 792 336            # Button1 "начать"
  expect_title Form3
  "$on_screen" hub
}

game_stop() {
  if [ -n "${1:-}" ]; then "$1" "$game_window"; else kill -TERM "$game_pid"; fi
  local waited=0
  while kill -0 "$game_pid" 2>/dev/null && [ $waited -lt 150 ]; do
    sleep 0.2
    waited=$((waited + 1))
  done
  kill -0 "$game_pid" 2>/dev/null && fail "the game did not end when its window was closed"
  game_status=0
  wait "$game_pid" || game_status=$?
  game_pid=""
}

xvfb_stop() {
  if [ -n "$game_pid" ]; then kill -KILL "$game_pid" 2>/dev/null || true; fi
  if [ -n "$xvfb_pid" ]; then
    kill "$xvfb_pid" 2>/dev/null || true
    wait "$xvfb_pid" 2>/dev/null || true
  fi
  game_pid="" xvfb_pid=""
}
