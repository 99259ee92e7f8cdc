// The hero's program-wide variables and the status panels that show them.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "ui/component.h"

namespace state {

struct Hero {
  std::int32_t HeroClass = 0;  // 1 human "Agility", 2 spirit "Intelligence", 3 troll "Strengh"
  std::int32_t HeroSpeed = 0;
  std::int32_t HeroAttack = 0;
  std::int32_t HeroHp = 0;
  std::int32_t Gold = 0;
  std::int32_t ChosenItem = 0;
  // Scratch values shared by every pursuit tick of every arena.
  std::int32_t EnemyStep = 0;
  std::int32_t ChaseDir = 0;

  // The panels, in the order they are written: gold on the hub, the six
  // arenas, then the characteristics screen; hit points on the hub, the six
  // arenas, then the final boss.
  std::vector<ui::Component*> gold_panels;
  std::vector<ui::Component*> hp_panels;

  void ShowGold() { write_all(gold_panels, std::to_string(Gold)); }
  void ShowHp() { write_all(hp_panels, std::to_string(HeroHp)); }
  static void write_all(const std::vector<ui::Component*>& panels, const std::string& text);
};

// Every variable above by its name, in their order: how the simulator, a
// record's checks and a saved game reach them.
struct HeroVariable {
  std::string_view name;
  std::int32_t Hero::*member;
};
inline constexpr HeroVariable kHeroVariables[] = {
    {"HeroClass", &Hero::HeroClass}, {"HeroSpeed", &Hero::HeroSpeed},   {"HeroAttack", &Hero::HeroAttack},
    {"HeroHp", &Hero::HeroHp},       {"Gold", &Hero::Gold},             {"ChosenItem", &Hero::ChosenItem},
    {"EnemyStep", &Hero::EnemyStep}, {"ChaseDir", &Hero::ChaseDir},
};

}  // namespace state
