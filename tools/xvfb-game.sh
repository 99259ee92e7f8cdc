# Playing the real game on a virtual X display; sourced by the smoke test and tools/screenshots.sh.
#
#   xvfb_start WIDTH HEIGHT    starts Xvfb on a display it finds free and exports DISPLAY, and
#                              XDG_CONFIG_HOME as a folder of its own whose settings say the
#                              card that teaches the game was read
#   first_start                makes the next start a first one: no settings, so the card shows
#   game_start GAME            starts the game and waits for its window to show a screen (the splash,
#                              or a game continued); each start has a save folder of its own
#                              (XDG_DATA_HOME), empty, unless keep_saves=1 is set, when the game
#                              keeps the XDG_DATA_HOME it is given, as a player's does
#   game_to_hub ON_SCREEN      clicks from the splash through the hero selection to the
#                              hub, running "ON_SCREEN splash|selection|hub" on each
#   game_tour ON_SCREEN        from the hub (a human hero just chosen): the menu's three
#                              screens, a shop, a hint, three potions, both paths of arenas
#                              and the demon, until the demon sends the hero back to the hub;
#                              runs "ON_SCREEN NAME" on each screen reached
#   press KEY N                presses KEY N times
#   click_at X Y               clicks the pixel that shows logical point X, Y
#   colour_at X Y              the colour (rrggbb) at logical point X, Y, from a screenshot
#   expect_colour X Y RRGGBB   waits until the point shows that colour, or fails
#   expect_title NAME          waits until the window is titled NAME, or fails
#   shoot FILE                 saves a screenshot of the whole display
#   game_stop [CLOSER]         closes the window with CLOSER WINDOW_ID (or SIGTERM) and
#                              sets game_status to the game's exit status
#   xvfb_stop                  ends the game if still running, and Xvfb
# Logical points are those of the game's 1024 x 744 picture (the hub's menu bar included).

# The game's sound goes to a file (SDL's disk driver), nowhere unless a test names one: every game
# played here mixes its sounds as a player's does, on any machine, and none is heard.
export SDL_AUDIODRIVER="${SDL_AUDIODRIVER:-disk}" SDL_DISKAUDIOFILE="${SDL_DISKAUDIOFILE:-/dev/null}"

game_pid=""
xvfb_pid=""
game_window=""
game_status=""
game_config=""
keep_saves=""
harness_saves=""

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
  # The game's own language, whose menu bar the walks below click, unless a test asks for another.
  unset LC_ALL LC_MESSAGES LANGUAGE
  export LANG=C.UTF-8
  # The player's own settings are never touched, and a test plays past the card unless it asks for it.
  game_config=$(mktemp -d)
  export XDG_CONFIG_HOME="$game_config"
  mkdir -p "$game_config/orbovarn"
  printf 'guide-read=yes\n' >"$game_config/orbovarn/settings"
}

first_start() {
  rm -rf "${game_config:?}/orbovarn"
}

game_start() {
  # A game saved by one start would be offered at the next: none is, unless asked for.
  if [ -z "$keep_saves" ]; then
    [ -n "$harness_saves" ] || harness_saves=$(mktemp -d)
    export XDG_DATA_HOME
    XDG_DATA_HOME=$(mktemp -d "$harness_saves/start-XXXXXX")
  fi
  $1 &
  game_pid=$!
  local deadline=$((SECONDS + 60))
  until xdotool search --name '^Form[0-9]+$' >/dev/null 2>&1; do
    kill -0 "$game_pid" 2>/dev/null || fail "the game ended before its window appeared"
    [ $SECONDS -lt $deadline ] || fail "no splash window appeared"
    sleep 0.2
  done
  game_window=$(xdotool search --name '^Form[0-9]+$' | head -n 1)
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

# Both are run again on every try of wait_for, so they see the game change.
colour_is() { test "$(colour_at "$1" "$2")" = "$3"; }
title_is() { test "$(xdotool getwindowname "$game_window")" = "$1"; }

expect_colour() {
  wait_for 20 colour_is "$1" "$2" "$3" || fail "logical point $1,$2 shows $(colour_at "$1" "$2"), not $3"
}

expect_title() {
  wait_for 20 title_is "$1" ||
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

press() {
  local keys=() i
  for ((i = 0; i < $2; i++)); do keys+=("$1"); done
  # One quick burst: the arenas' enemies fight the hero while it walks.
  xdotool key --delay 5 "${keys[@]}"
  sleep 0.2
}

# The walks below use the human's step of 15 pixels; positions are those of
# the hub's and the arenas' layouts.
game_tour() {
  local on_screen=$1
  click_at 60 12 && expect_title Form4 && "$on_screen" characteristics
  click_at 117 172 && expect_title Form3            # Form4 Button1 "Назад"
  click_at 175 12 && expect_title Form12 && "$on_screen" credits
  click_at 792 512 && expect_title Form3            # Form12 Button1 "НАЗАД"
  click_at 246 12 && expect_title Form13 && "$on_screen" help
  click_at 516 536 && expect_title Form3            # Form13 Button1 "Back"
  click_at 89 73                                    # the first merchant opens his shop
  click_at 580 384                                  # the tree offers the potion
  to_pixel 216 88 && xdotool mousemove "$px" "$py"  # rest on the first item for its hint
  sleep 1.2
  "$on_screen" shops
  # Three potions, 1400 hit points for the long walk.
  click_at 651 530 && click_at 651 530 && click_at 651 530
  click_at 253 292                                  # the shop's back button
  click_at 644 602                                  # the potion's back button
  press Right 34 && expect_title Form5 && "$on_screen" warriors
  press Right 44 && expect_title Form7 && "$on_screen" blocks
  press Right 45 && press Up 10 && expect_title Form8 && "$on_screen" beast
  press Up 10 && expect_title Form7
  press Left 37 && press Up 17 && expect_title Form5
  press Left 43 && press Up 1 && expect_title Form3
  press Left 43 && expect_title Form6 && "$on_screen" scorpions
  press Right 51 && expect_title Form9 && "$on_screen" slimes
  press Right 50 && expect_title Form10 && "$on_screen" golem
  press Left 6 && expect_title Form9
  press Up 3 && press Left 43 && expect_title Form6
  press Left 43 && expect_title Form3
  press Right 20 && press Up 11 && expect_title Form11 && "$on_screen" demon
  # The demon is far too strong for a fresh hero: beaten, back to the hub.
  expect_title Form3
  "$on_screen" defeated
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
  if [ -n "$game_config" ]; then rm -rf "$game_config"; fi
  if [ -n "$harness_saves" ]; then rm -rf "$harness_saves"; fi
  game_pid="" xvfb_pid="" game_config="" harness_saves=""
}
