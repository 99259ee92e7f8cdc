// Form4: the characteristics screen: six equipment slots.
#pragma once

#include <cstdint>

#include "screens/form_base.h"

struct TForm4 : TFormBase {
  using TFormBase::TFormBase;
  void create() override;

  std::int32_t ItemSpend = 0;
};
