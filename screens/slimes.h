// Form9: left path, second arena: four slimes among bare trees.
#pragma once

#include <cstdint>

#include "screens/arena_form.h"

struct TForm9 : TArenaForm {
  using TArenaForm::TArenaForm;
  void create() override;

  void FormKeyDown(int key) override;

  std::int32_t EnemyHp1 = 0;
  std::int32_t EnemyHp2 = 0;
  std::int32_t EnemyHp3 = 0;
  std::int32_t EnemyHp4 = 0;
  std::int32_t EnemyDamage = 0;
  std::int32_t SpellArmed = 0;
};
