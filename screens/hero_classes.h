// The three hero classes: their look on the hub and the values a hero starts with.
#pragma once

#include <cstdint>
#include <string_view>

namespace classes {

struct HeroClassStart {
  std::int32_t hero_class;
  std::string_view radio;       // the selection's radio button that picks it
  std::string_view look;        // the hub's hidden store of its picture
  std::int32_t speed;
  std::int32_t attack;
  std::int32_t hp;
  std::int32_t spell;  // the spell it casts, 1 or 2 (rules::kSpellIcons); 0: none
};

inline constexpr HeroClassStart kClasses[] = {
    {1, "RadioButton1", "Image4", 15, 20, 500, 1},  // человек, Agility
    {2, "RadioButton2", "Image2", 10, 27, 420, 2},  // дух, Intelligence
    {3, "RadioButton3", "Image3", 5, 34, 600, 0},   // троль, Strengh
};

// Every class starts with the same purse.
inline constexpr std::int32_t kStartGold = 1000;

// The start values of `hero_class`, or nullptr when no class has that number.
constexpr const HeroClassStart* find(std::int32_t hero_class) {
  for (const HeroClassStart& c : kClasses) {
    if (c.hero_class == hero_class) return &c;
  }
  return nullptr;
}

}  // namespace classes
