// What each portal entry and each gate does, step by step, in the order the game does it.
#pragma once

#include <array>

#include "rules/setup_steps.h"

namespace rules::setups {

using enum Place;
using namespace steps;

// Entering forwards puts the hero near the way it came in; coming back puts it
// short of the way on.
inline constexpr Spot kForwardArrival{150, 300};
inline constexpr Spot kBackArrival{700, 400};

// Into a path's boss arena, the same on both paths. The boss keeps its hit
// points, look and place.
constexpr std::array<Step, 6> into_boss_arena(Place from, Place to) {
  return {switch_screen(from, to),         hero_picture(to, from), enable_hero(to),
          place_hero(to, kForwardArrival), timers_off(from),       timers_on(to)};
}

// Back from the boss arena on the right path and from the second arena on the
// left, the same: the arena before comes back to life.
constexpr std::array<Step, 6> back_to_revived_arena(Place from, Place to) {
  return {switch_screen(from, to), place_hero(to, kBackArrival), timers_on(to),
          stand_enemies(to),       revive(to),                   timers_off(from)};
}

// The hub's right portal. Form5's unit then shows the hub exit's portal again.
inline constexpr Step kHubToForm5[] = {
    switch_screen(Hub, Form5), hero_picture(Form5, Hub), enable_hero(Form5),
    fight_timers_on(Form5),    revive(Form5),            pursuit_timers_on(Form5),
    place_hero(Form5, kForwardArrival),
};

// The hub's left portal.
inline constexpr Step kHubToForm6[] = {
    switch_screen(Hub, Form6), hero_picture(Form6, Hub), place_hero(Form6, kForwardArrival),
    timers_on(Form6),          stand_enemies(Form6),     revive(Form6),
};

// The hub's centre portal: the demon gets its full hit points on every visit.
inline constexpr Step kHubToForm11[] = {
    switch_screen(Hub, Form11), hero_picture(Form11, Hub), timers_on(Form11),
    revive(Form11),             place_hero(Form11, kForwardArrival),
};

// Form5's cave.
inline constexpr Step kForm5ToForm7[] = {
    switch_screen(Form5, Form7), hero_picture(Form7, Form5), place_hero(Form7, kForwardArrival),
    stand_enemies(Form5),        enable_hero(Form7),         timers_on(Form7),
    stand_enemies(Form7),        revive(Form7),              timers_off(Form5),
};

// Form5's portal home. The hub hero takes back the look Form5's hero has.
inline constexpr Step kForm5ToHub[] = {
    switch_screen(Form5, Hub), place_hero(Hub, kBackArrival), stand_enemies(Form5),
    timers_off(Form5),         hero_picture(Hub, Form5),
};

// Form6's portal home.
inline constexpr Step kForm6ToHub[] = {
    switch_screen(Form6, Hub), place_hero(Hub, kForwardArrival), timers_off(Form6),
};

// Form6's far portal.
inline constexpr Step kForm6ToForm9[] = {
    switch_screen(Form6, Form9),        hero_picture(Form9, Form6), enable_hero(Form9),
    place_hero(Form9, kForwardArrival), timers_off(Form6),          timers_on(Form9),
    revive(Form9),                      stand_enemies(Form9),
};

// Form7's cave back.
inline constexpr Step kForm7ToForm5[] = {
    switch_screen(Form7, Form5), place_hero(Form5, kBackArrival), enable_hero(Form5),
    timers_on(Form5),            revive(Form5),                   timers_off(Form7),
    stand_enemies(Form5),
};

// Form7's cave on.
inline constexpr auto kForm7ToForm8 = into_boss_arena(Form7, Form8);

// Form8's cave back.
inline constexpr auto kForm8ToForm7 = back_to_revived_arena(Form8, Form7);

// Form9's portal back.
inline constexpr auto kForm9ToForm6 = back_to_revived_arena(Form9, Form6);

// Form9's portal on.
inline constexpr auto kForm9ToForm10 = into_boss_arena(Form9, Form10);

// Form10's portal back.
inline constexpr Step kForm10ToForm9[] = {
    switch_screen(Form10, Form9), place_hero(Form9, kBackArrival), timers_on(Form9),
    revive(Form9),                stand_enemies(Form9),            timers_off(Form10),
};

}  // namespace rules::setups
