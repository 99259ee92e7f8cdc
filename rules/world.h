// What a rule reaches beyond its own arena: the platform, the hero, the hub and the other arenas.
#pragma once

#include <array>
#include <cstddef>

#include "rules/setup_steps.h"
#include "state/hero.h"
#include "ui/platform.h"

namespace rules {

struct Arena;

struct World {
  ui::Platform& ui;
  state::Hero& hero;
  ui::Screen* hub = nullptr;
  ui::Component* hub_hero = nullptr;
  // The arena of each place a set-up may name; the hub's slot stays empty.
  std::array<Arena*, kPlaceCount> arenas{};

  Arena& arena(Place place) const;
};

}  // namespace rules
