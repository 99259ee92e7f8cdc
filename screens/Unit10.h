// Form10: left path, boss arena: the stone golem.
#pragma once

#include <cstdint>

#include "screens/arena.h"
#include "screens/form_base.h"

struct TForm10 : TFormBase {
  using TFormBase::TFormBase;
  void create() override;

  void FormCreate();
  void FormKeyDown(int key);

  std::int32_t BossHp = 0;
  std::int32_t BossDamage = 0;
  std::int32_t LeftBossMark = 0;

  rules::Arena arena;
};
