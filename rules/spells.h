// Spells: arming one of the two spell icons, and casting it by clicking an enemy.
#pragma once

#include <cstdint>
#include <string_view>

#include "rules/arena.h"

namespace rules {

// What a cast costs, and what each spell takes from the enemy it strikes.
inline constexpr std::int32_t kSpellPrice = 200;
inline constexpr std::int32_t kSkullHarm = 400;  // the first spell
inline constexpr std::int32_t kOrbHarm = 500;    // the second, which also makes a sheep of the enemy

// The two spell icons of a spell arena, first spell first.
inline constexpr std::string_view kSpellIcons[] = {"Image42", "Image43"};

// Arms spell 1 or 2 in the arena, if the hero has the gold a cast costs.
void arm(Arena& arena, std::int32_t spell);

// A click on `enemy`: casts the armed spell on it, whatever its state.
void cast(Arena& arena, const Enemy& enemy);

}  // namespace rules
