// The steps an arena entry or a gate performs, as data: one step a row, run in order.
#pragma once

#include <cstddef>
#include <cstdint>

namespace rules {

// The screens a set-up touches: the hub and the seven arenas, Form11 last.
enum class Place : std::uint8_t { Hub, Form5, Form6, Form7, Form8, Form9, Form10, Form11 };
inline constexpr std::size_t kPlaceCount = static_cast<std::size_t>(Place::Form11) + 1;

enum class Op : std::uint8_t {
  SwitchScreen,     // from `from` to `at`
  CopyHeroPicture,  // the hero sprite of `at` gets the picture the hero sprite of `from` holds
  EnableHero,       // the hero sprite of `at` takes clicks again
  PlaceHero,        // the hero sprite of `at` moves to (left, top)
  StandEnemies,     // every enemy of `at` gets the standing picture back
  Revive,           // every enemy of `at` gets its full hit points
  TimersOn,         // every timer of `at`, in ascending number
  PursuitTimersOn,  // the pursuit timers of `at`, enemy by enemy
  FightTimersOn,    // the fight timers of `at`, enemy by enemy
  TimersOff,        // every timer of `at`, in ascending number
};

struct Step {
  Op op;
  Place at;
  Place from = Place::Hub;
  std::int32_t left = 0, top = 0;
};

struct Spot {
  std::int32_t left, top;
};

namespace steps {

constexpr Step switch_screen(Place from, Place to) { return {Op::SwitchScreen, to, from}; }
constexpr Step hero_picture(Place to, Place from) { return {Op::CopyHeroPicture, to, from}; }
constexpr Step enable_hero(Place at) { return {Op::EnableHero, at}; }
constexpr Step place_hero(Place at, Spot spot) { return {Op::PlaceHero, at, Place::Hub, spot.left, spot.top}; }
constexpr Step stand_enemies(Place at) { return {Op::StandEnemies, at}; }
constexpr Step revive(Place at) { return {Op::Revive, at}; }
constexpr Step timers_on(Place at) { return {Op::TimersOn, at}; }
constexpr Step pursuit_timers_on(Place at) { return {Op::PursuitTimersOn, at}; }
constexpr Step fight_timers_on(Place at) { return {Op::FightTimersOn, at}; }
constexpr Step timers_off(Place at) { return {Op::TimersOff, at}; }

}  // namespace steps
}  // namespace rules
