// Form3: the hub: walking, merchants, the potion tree and three portals.
#pragma once

#include <cstdint>

#include "screens/form_base.h"

struct TForm3 : TFormBase {
  using TFormBase::TFormBase;
  void create() override;
};
