// Form11: the final boss arena: the winged demon on its throne.
#pragma once

#include <cstdint>

#include "screens/arena.h"
#include "screens/form_base.h"

struct TForm11 : TFormBase {
  using TFormBase::TFormBase;
  void create() override;

  // Entry through the hub's portal.
  void enter_from_hub();

  void FormCreate();
  void FormKeyDown(int key);

  std::int32_t BossHp = 0;
  std::int32_t BossDamage = 0;

  rules::Arena arena;
};
