// Form6: left path, first arena: two scorpions.
#pragma once

#include <cstdint>

#include "screens/arena.h"
#include "screens/form_base.h"

struct TForm6 : TFormBase {
  using TFormBase::TFormBase;
  void create() override;

  // Entry through the hub's portal.
  void enter_from_hub();

  void FormKeyDown(int key);

  std::int32_t EnemyHp1 = 0;
  std::int32_t EnemyHp2 = 0;
  std::int32_t EnemyDamage = 0;
  std::int32_t SpellArmed = 0;

  rules::Arena arena;
};
