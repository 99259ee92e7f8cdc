#!/usr/bin/env bash
# Plays a whole game in the real window through real X input and records it: tools/record-playthrough.sh [FILE]
#
# The desktop game runs under a virtual display (Xvfb) as `orbovarn --record FILE` (default
# whole_game.rec in the current folder) and is driven with xdotool's keys and clicks as a player
# would: a human hero, item 3 bought and equipped, the warriors' arena on the right path, potions
# from the tree, the left path through the scorpions and the slimes to the golem (tried again after
# every defeat, with potions when there is gold for them), home, the right path to the beast, beaten
# and then visited again for its reward until items 4 and 2 can be bought, those equipped, and the
# centre portal to the demon, until the victory's box "you are win", which is dismissed. The game
# then ends and the record is complete; the script checks that the simulator replays it with every
# answer the same.
#
# Time passes in the real window while keys are typed and the enemies move, so nothing is assumed:
# the window's title tells the screen, a colour in a screenshot tells the victory's box, and the
# hero's place, hit points, gold and the bosses' hit points are read from the record itself: a Shift
# press (a key that moves nothing; it stays in the record as `key 16`) brings the record up to the
# moment, and the simulator, given the record so far, answers the queries. Each route (from the hub
# through the scorpions and the slimes up to the golem, say) is worked out step by step by the
# game's walking rule from the hero's place and sent as one burst of keys, so the hero crosses an
# arena in the time the keys take to type and each walk ends on the step that enters its gate. A
# defeat anywhere sends the hero to the hub, and the plan goes on from there. Running the script
# again gives another record, as the fights' timing differs; tests/records/whole_game.rec is one.
#
#   GAME=... SIM=...  other builds than build/release's
#   SHOT=FILE.png     also keeps a screenshot of the victory's box
# A run takes two to four minutes.
set -euo pipefail
here=$(cd "$(dirname "$0")/.." && pwd)
record=$(realpath -m "${1:-whole_game.rec}")
game=${GAME:-$here/build/release/app/orbovarn}
sim=${SIM:-$here/build/release/tools/sim/orbovarn-sim}
[ -x "$game" ] && [ -x "$sim" ] || {
  echo "record-playthrough: build the game and the simulator first (cmake --build build/release --target orbovarn orbovarn-sim)" >&2
  exit 2
}
source "$here/tools/xvfb-game.sh"
work=$(mktemp -d)
trap 'xvfb_stop; rm -rf "$work"' EXIT

say() { echo "record-playthrough: $*" >&2; }

# --- Reading the game's state -----------------------------------------------------------------

declare -A state
queries=(screen HeroHp Gold HeroSpeed HeroAttack Form10.LeftBossMark Form10.BossHp Form8.BossHp Form4.ItemSpend
         Form5.Image3.Picture Form5.Image4.Picture Form5.Image5.Picture)
for form in Form3 Form5 Form6 Form7 Form8 Form9 Form10 Form11; do queries+=("$form.Image1.Left" "$form.Image1.Top"); done

lines_of_record() { wc -l <"$record"; }
record_has_grown() { tail -n +$(($1 + 1)) "$record" | grep -qx 'key 16'; }

# Fills `state` with the answers to `queries` for the game as it is now.
read_state() {
  local before answers i try
  for try in 1 2 3; do
    before=$(lines_of_record)
    xdotool key shift
    wait_for 20 record_has_grown "$before" || fail "the record did not take the Shift press"
    answers=$({ cat "$record"; printf '%s\n' "${queries[@]/#/get }" | sed 's/^get screen$/screen/'; } |
              "$sim" 2>"$work/sim.err" | tail -n "${#queries[@]}") || true
    mapfile -t answers <<<"$answers"
    [ "${#answers[@]}" = "${#queries[@]}" ] || fail "the simulator did not answer: $(cat "$work/sim.err")"
    for i in "${!queries[@]}"; do state[${queries[$i]}]=${answers[$i]}; done
    # A fight may have sent the hero elsewhere since the Shift press: then read again.
    [ "${state[screen]}" = "$(title)" ] && return 0
    sleep 0.5
  done
  fail "the simulator sees ${state[screen]} where the window shows $(title)"
}

title() { xdotool getwindowname "$game_window"; }

# --- Walking ----------------------------------------------------------------------------------

# A route is worked out whole before a key is sent, and sent in one burst: the hero crosses an arena
# in the time the keys take to type, as in the simulator's whole game, and no enemy is given the time
# a look at the state takes. `route_from` starts it at the hero's place as read; each leg walks on
# from where the last one ended, and a leg through a gate goes on from where the gate puts the hero.
moves=()
declare -i l t speed height
route_from() {
  read_state
  local screen=${state[screen]}
  l=${state[$screen.Image1.Left]} t=${state[$screen.Image1.Top]} speed=${state[HeroSpeed]} moves=()
  on_screen "$screen"
}
on_screen() { height=744; [ "$1" != Form3 ] || height=720; }   # the hub's menu bar takes its top

# leg X Y [GATE_LEFT GATE_TOP GATE_WIDTH GATE_HEIGHT NEXT_SCREEN NEXT_LEFT NEXT_TOP]: walks towards
# point X, Y, across first and then up or down, by the game's own rule (a step of HeroSpeed while the
# hero is within the bounds); through a gate, it stops on the step that takes the hero inside it
# (strictly, as the game tests), and fails if the walk never does.
leg() {
  local tx=$1 ty=$2 gx=${3:-} gy=${4:-} gw=${5:-} gh=${6:-} axis d inside=0
  is_inside() { [ -n "$gx" ] && ((gx < l && gy < t && l + 50 < gx + gw && t + 50 < gy + gh)); }
  for axis in h v; do
    while [ $inside = 0 ]; do
      if [ "$axis" = h ]; then
        d=$((tx - l))
        ((2 * (d < 0 ? -d : d) > speed)) || break
        if ((d < 0)); then ((l > 10)) || break; l=l-speed moves+=(Left)
        else ((l + 60 < 1024)) || break; l=l+speed moves+=(Right); fi
      else
        d=$((ty - t))
        ((2 * (d < 0 ? -d : d) > speed)) || break
        if ((d < 0)); then ((t > 10)) || break; t=t-speed moves+=(Up)
        else ((t + 65 < height)) || break; t=t+speed moves+=(Down); fi
      fi
      is_inside && inside=1
    done
  done
  [ -z "$gx" ] && return 0
  [ $inside = 1 ] || fail "the route does not enter the gate at $gx,$gy"
  on_screen "$7"
  l=$8 t=$9
}

# through "GATE" NEXT_SCREEN NEXT_LEFT NEXT_TOP: a leg into a gate, aiming at its middle.
through() {
  local gate
  read -ra gate <<<"$1"
  leg $((gate[0] + (gate[2] - 50) / 2)) $((gate[1] + (gate[3] - 50) / 2)) "${gate[@]}" "$2" "$3" "$4"
}

# Sends the route's keys in one quick burst, as fast as a player drumming on the arrows.
go() {
  [ ${#moves[@]} -gt 0 ] && xdotool key --delay 5 "${moves[@]}"
  sleep 0.3
}

# The portals and gates (left, top, width, height) as their screens lay them out.
hub_left_portal="16 320 97 193"
hub_right_portal="920 288 89 193"
hub_centre_portal="440 0 106 193"
warriors_hub_exit="7 243 105 201"
warriors_cave="800 232 201 201"
blocks_back_cave="7 0 201 201"
blocks_forward_cave="823 8 201 201"
beast_back_cave="7 0 201 201"
scorpions_hub_exit="9 260 97 193"
scorpions_forward="913 228 97 193"
slimes_back="9 220 97 193"
slimes_forward="895 227 105 201"
golem_back="7 243 105 201"

# legs_home SCREEN: the legs from SCREEN back to the hub. Each gate puts the hero where the game
# does: (150, 300) going forwards, (700, 400) going back, and on the hub (700, 400) from the right
# path and (150, 300) from the left.
legs_home() {
  case $1 in
    Form10) through "$golem_back" Form9 700 400 ;&
    Form9) through "$slimes_back" Form6 700 400 ;&
    Form6) through "$scorpions_hub_exit" Form3 150 300 ;;
    Form8) through "$beast_back_cave" Form7 700 400 ;&
    Form7) through "$blocks_back_cave" Form5 700 400 ;&
    Form5) through "$warriors_hub_exit" Form3 700 400 ;;
  esac
}

# The paths onwards from the hub: each arena with the gate that leads into it.
left_path=(Form6 "$hub_left_portal" Form9 "$scorpions_forward" Form10 "$slimes_forward")
right_path=(Form5 "$hub_right_portal" Form7 "$warriors_cave" Form8 "$blocks_forward_cave")

# legs_onward SCREEN X Y PATH...: from SCREEN (the hub or an arena of the path; from any other, home
# first) through the path's gates to its last arena, and on to point X, Y there.
legs_onward() {
  local screen=$1 x=$2 y=$3 i on=0
  shift 3
  case " $* " in *" $screen "*) ;; *) legs_home "$screen"; on=1 ;; esac
  for ((i = 1; i <= $#; i += 2)); do
    local arena=${!i} gate_at=$((i + 1))
    [ $on = 0 ] || through "${!gate_at}" "$arena" 150 300
    [ "$arena" != "$screen" ] || on=1
  done
  leg "$x" "$y"
}
legs_to_golem() { legs_onward "$1" 530 186 "${left_path[@]}"; }   # up to the golem, who comes on
legs_to_beast() { legs_onward "$1" 511 300 "${right_path[@]}"; }   # into the beast's reach

# --- The hub --------------------------------------------------------------------------------

hub_click() { expect_title Form3; click_at "$1" "$2"; }

# Chooses an item at the first merchant (by its picture's logical point) and places it in a slot of
# the characteristics screen (by its logical point), then shows the values and comes back.
equip() {
  hub_click 89 73                               # the first merchant opens his shop
  hub_click "$1" "$2"                           # the item
  hub_click 60 12 && expect_title Form4         # "ХАРАКТЕРИСТИКИ"
  click_at "$3" "$4"                            # the slot: the item is paid for and takes effect
  click_at 117 140                              # "Обновить"
  sleep 0.3
  click_at 117 172 && expect_title Form3        # "Назад"
  hub_click 253 292                             # the shop's back button
}

buy_potions() {
  local n=$1 i
  [ "$n" -gt 0 ] || return 0
  say "buying $n potions"
  hub_click 580 384                             # the tree offers the potion
  for ((i = 0; i < n; i++)); do click_at 651 530; done
  click_at 644 602                              # the potion's back button
}

# --- The plan -------------------------------------------------------------------------------

warriors_met=0
golem_tries=0
beast_visits=0
demon_tries=0
items_wanted=16500       # item 4 (15000) and item 2 (1500)
gold_before=0

# What the hero goes for next.
goal() {
  if [ $warriors_met = 0 ]; then echo warriors
  elif [ "${state[Form10.LeftBossMark]}" != 3 ]; then echo golem
  elif [ "${state[Form4.ItemSpend]}" -lt 17250 ] && { [ "${state[Form8.BossHp]}" -gt 0 ] || [ "${state[Gold]}" -lt $items_wanted ]; }; then echo beast
  elif [ "${state[Form4.ItemSpend]}" -lt 17250 ]; then echo items
  else echo demon
  fi
}

# Waits while the hero stays on SCREEN until `done_when` (a command) holds, reading the state every
# few seconds; returns 1 if the hero was sent back to the hub.
fight() {
  local screen=$1 done_when=$2 deadline=$((SECONDS + 120))
  while [ $SECONDS -lt $deadline ]; do
    sleep 2
    [ "$(title)" = "$screen" ] || return 1
    read_state
    [ "${state[screen]}" = "$screen" ] || return 1
    "$done_when" && return 0
  done
  fail "the fight on $screen did not end in two minutes"
}
warriors_fallen() {
  [ "${state[Form5.Image3.Picture]}" = warrior_fallen ] && [ "${state[Form5.Image4.Picture]}" = warrior_fallen ] &&
    [ "${state[Form5.Image5.Picture]}" = warrior_fallen ]
}
golem_beaten() { [ "${state[Form10.LeftBossMark]}" = 3 ]; }
# The beast's first tick after an entry pays when it is beaten, the first time or again.
beast_paid() { [ "${state[Form8.BossHp]}" -le 0 ] && [ "${state[Gold]}" -gt "$gold_before" ]; }
potions_for() { local n=$((${state[Gold]} / 300)); echo $((n > $1 ? $1 : n)); }

# One step of the plan, from the state just read.
play_on() {
  local screen=${state[screen]}
  case $(goal) in
    warriors)
      if [ "$screen" != Form5 ]; then
        say "the right portal, to the warriors"
        legs_home "$screen"
        through "$hub_right_portal" Form5 150 300
        go
        return
      fi
      say "the warriors fight the hero"
      fight Form5 warriors_fallen || return 0
      warriors_met=1
      say "the warriors are beaten, ${state[Gold]} gold: back to the hub for potions"
      route_from
      legs_home Form5
      go ;;
    golem)
      if [ "$screen" = Form3 ]; then
        # The golem keeps its wounds: more hit points take more of his.
        buy_potions "$(potions_for 3)"
        golem_tries=$((golem_tries + 1))
        [ $golem_tries -le 15 ] || fail "the golem still stands after 15 tries"
        say "to the golem (try $golem_tries; he has ${state[Form10.BossHp]} hit points)"
      fi
      legs_to_golem "$screen"
      go
      [ "$(title)" = Form10 ] || return 0
      if fight Form10 golem_beaten; then say "the golem is beaten: ${state[HeroHp]} hit points, ${state[Gold]} gold"
      else say "the golem has beaten the hero"; fi ;;
    beast)
      gold_before=${state[Gold]}
      if [ "$screen" = Form8 ] && [ "${state[Form8.BossHp]}" -le 0 ]; then
        # Out and in again: he pays once more.
        through "$beast_back_cave" Form7 700 400
        through "$blocks_forward_cave" Form8 150 300
      else
        say "to the beast (${state[Form8.BossHp]} hit points)"
        legs_to_beast "$screen"
      fi
      go
      [ "$(title)" = Form8 ] || return 0
      beast_visits=$((beast_visits + 1))
      [ $beast_visits -le 10 ] || fail "the beast has not paid enough in 10 visits"
      fight Form8 beast_paid || return 0
      say "the beast pays: ${state[Gold]} gold, attack ${state[HeroAttack]}" ;;
    items)
      if [ "$screen" != Form3 ]; then
        legs_home "$screen"
        go
        return
      fi
      say "items 4 and 2, with ${state[Gold]} gold"
      equip 216 200 760 152                     # item 4 into slot 4
      equip 328 88 536 356                      # item 2 into slot 5
      read_state
      [ "${state[Form4.ItemSpend]}" = 17250 ] || fail "the items were not placed (spent ${state[Form4.ItemSpend]})" ;;
    demon)
      if [ "$screen" != Form3 ]; then
        legs_home "$screen"
        go
        return
      fi
      demon_tries=$((demon_tries + 1))
      [ $demon_tries -le 3 ] || fail "the demon still stands after 3 tries"
      buy_potions "$(potions_for 5)"
      say "the centre portal, to the demon (attack ${state[HeroAttack]}, ${state[HeroHp]} hit points)"
      through "$hub_centre_portal" Form11 150 300
      go
      fight_demon ;;
  esac
}

# The victory's box: its navy title bar and grey face, over the demon's maroon arena.
victory_shown() { colour_is 400 322 000080 && colour_is 400 420 f0f0f0; }

won=0
fight_demon() {
  local deadline=$((SECONDS + 120))
  expect_title Form11
  say "the demon fights the hero"
  while [ $SECONDS -lt $deadline ]; do
    sleep 1
    [ "$(title)" = Form11 ] || { say "the demon has beaten the hero"; return 0; }
    if victory_shown; then
      say "\"you are win\""
      [ -n "${SHOT:-}" ] && shoot "$SHOT"
      click_at 511 408                          # the box's OK
      won=1
      return 0
    fi
  done
  fail "the demon's fight did not end in two minutes"
}

# --- Playing --------------------------------------------------------------------------------

xvfb_start 1280 1024
game_start "$game --record $record"
say "recording to $record on $DISPLAY"
game_to_hub true
equip 440 88 536 152                            # item 3 into slot 2: attack +10, speed +4

deadline=$((SECONDS + 1800))
while [ $won = 0 ]; do
  [ $SECONDS -lt $deadline ] || fail "no victory in half an hour"
  route_from
  case ${state[screen]} in
    Form3 | Form5 | Form6 | Form7 | Form8 | Form9 | Form10) play_on ;;
    *) fail "the hero is on ${state[screen]}" ;;
  esac
done

# OK closes the demon's arena; with no screen left the game ends by itself.
wait_for 30 sh -c "! kill -0 $game_pid" || fail "the game did not end after the victory"
game_status=0
wait "$game_pid" || game_status=$?
game_pid=""
[ "$game_status" = 0 ] || fail "the game ended with status $game_status"
grep -q '^ok$' "$record" || fail "the record has no ok for the victory's box"

expected=$(sed -n 's/^#> \{0,1\}//p' "$record")
"$sim" <"$record" >"$work/answers" 2>"$work/sim.err" || fail "the simulator failed on the record: $(cat "$work/sim.err")"
[ "$(cat "$work/answers")" = "$expected" ] || fail "the simulator replays another game than the record"
say "done: $(grep -c '^key\|^click\|^menu\|^ok' "$record") inputs, $(awk '/^wait / { ms += $2 } END { print int(ms / 1000) }' "$record") s of game time, golem tries $golem_tries; the simulator gives every answer the same"
