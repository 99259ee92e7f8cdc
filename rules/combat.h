// Contact fights: the contact test, the fight tick, the hero's defeat and an enemy's defeat.
#pragma once

#include <cstdint>
#include <string_view>

#include "i18n/catalog.h"
#include "rules/arena.h"
#include "ui/component.h"

namespace rules {

// What a defeat costs: gold taken (not below none left), and hit points added as the hero is sent back.
inline constexpr std::int32_t kDefeatPenalty = 1000;
inline constexpr std::int32_t kDefeatHeal = 500;
// The message the final boss's defeat shows, the game's only one.
inline constexpr std::string_view kVictory = i18n::N_("you are win");

// The enemy's whole box lies inside the hero's box grown by the margins
// (edges on the grown box count).
bool InContact(const ui::Component& enemy, const ui::Component& hero, const Margins& m);

// One tick of `enemy`'s fight timer: blows on contact, then the hero's defeat
// and the enemy's, in that order, either or both.
void fight_tick(Arena& arena, const Enemy& enemy);

// Back to the hub with a gold penalty and 500 hit points more; the arena stops.
void HeroDefeat(Arena& arena);

// The enemy lies beaten where it stands, its timers stop and it pays.
void EnemyDefeat(Arena& arena, const Enemy& enemy);

}  // namespace rules
