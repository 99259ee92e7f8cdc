// Form8: right path, boss arena: the many-legged beast.
#pragma once

#include <cstdint>

#include "screens/form_base.h"

struct TForm8 : TFormBase {
  using TFormBase::TFormBase;
  void create() override;

  std::int32_t BossHp = 0;
  std::int32_t BossDamage = 0;
};
