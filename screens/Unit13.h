// Form13: the help screen.
#pragma once

#include <cstdint>

#include "screens/form_base.h"

struct TForm13 : TFormBase {
  using TFormBase::TFormBase;
  void create() override;
};
