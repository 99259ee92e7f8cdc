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
  std::string_view hp_text;     // written into the hit-point panels as the hero starts
  std::string_view spell_icon;  // the arenas' icon it casts with; empty: no spell
};

inline constexpr HeroClassStart kClasses[] = {
    {1, "RadioButton1", "Image4", 15, 20, 500, "500", "Image42"},  // человек, Agility
    {2, "RadioButton2", "Image2", 10, 27, 420, "420", "Image43"},  // дух, Intelligence
    {3, "RadioButton3", "Image3", 5, 34, 600, "600", ""},          // троль, Strengh
};

// Every class starts with the same purse.
inline constexpr std::int32_t kStartGold = 1000;
inline constexpr std::string_view kStartGoldText = "1000";

// The start values of `hero_class`, or nullptr when no class has that number.
constexpr const HeroClassStart* find(std::int32_t hero_class) {
  for (const HeroClassStart& c : kClasses) {
    if (c.hero_class == hero_class) return &c;
  }
  return nullptr;
}

}  // namespace classes
