// Form12: the credits.
#pragma once

#include <cstdint>

#include "screens/form_base.h"

struct TForm12 : TFormBase {
  using TFormBase::TFormBase;
  void create() override;
};
