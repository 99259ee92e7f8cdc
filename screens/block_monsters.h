// Form7: right path, second arena: three block monsters.
#pragma once

#include <cstdint>

#include "screens/arena_form.h"

struct TForm7 : TArenaForm {
  using TArenaForm::TArenaForm;
  void create() override;

  void FormCreate();

  std::int32_t EnemyHp1 = 0;
  std::int32_t EnemyHp2 = 0;
  std::int32_t EnemyHp3 = 0;
  std::int32_t EnemyDamage = 0;
  std::int32_t SpellArmed = 0;
};
