// Form5: right path, first arena: three warriors.
#pragma once

#include <cstdint>

#include "screens/arena_form.h"

struct TForm5 : TArenaForm {
  using TArenaForm::TArenaForm;
  void create() override;

  // Entry through the hub's portal.
  void enter_from_hub();

  void FormCreate();

  std::int32_t EnemyHp1 = 0;
  std::int32_t EnemyHp2 = 0;
  std::int32_t EnemyHp3 = 0;
  std::int32_t EnemyDamage = 0;
  std::int32_t SpellArmed = 0;

 private:
  ui::Component* exit_portal_ = nullptr;     // Image2
  ui::Component* portal_picture_ = nullptr;  // Image11
};
