// Form9: left path, second arena: four slimes among bare trees.
#pragma once

#include <cstdint>

#include "screens/arena.h"
#include "screens/form_base.h"

struct TForm9 : TFormBase {
  using TFormBase::TFormBase;
  void create() override;

  void FormKeyDown(int key);

  std::int32_t EnemyHp1 = 0;
  std::int32_t EnemyHp2 = 0;
  std::int32_t EnemyHp3 = 0;
  std::int32_t EnemyHp4 = 0;
  std::int32_t EnemyDamage = 0;
  std::int32_t SpellArmed = 0;

  rules::Arena arena;
};
