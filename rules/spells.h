// Spells: the icons a hero's class is given, arming one, and casting it by clicking an enemy.
#pragma once

#include <cstdint>
#include <iterator>
#include <string_view>

#include "rules/arena.h"

namespace rules {

struct World;

// What a cast costs, and what each spell takes from the enemy it strikes.
inline constexpr std::int32_t kSpellPrice = 200;
inline constexpr std::int32_t kSkullHarm = 400;  // the first spell
inline constexpr std::int32_t kOrbHarm = 500;    // the second, which also makes a sheep of the enemy

// The two spell icons of a spell arena, first spell first.
inline constexpr std::string_view kSpellIcons[] = {"Image42", "Image43"};
inline constexpr std::int32_t kSpellCount = static_cast<std::int32_t>(std::size(kSpellIcons));

// The hero casts spell 1 or 2 from now on: its icon is shown and takes clicks
// in every arena spells reach, in the order of the places. 0, a class with no
// spell, shows none.
void learn(World& world, std::int32_t spell);

// Arms spell 1 or 2 in the arena, if the hero has the gold a cast costs.
void arm(Arena& arena, std::int32_t spell);

// A click on `enemy`: casts the armed spell on it, whatever its state.
void cast(Arena& arena, const Enemy& enemy);

}  // namespace rules
