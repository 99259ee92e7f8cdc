// Form8: right path, boss arena: the many-legged beast.
#pragma once

#include <cstdint>

#include "screens/arena_form.h"

struct TForm8 : TArenaForm {
  using TArenaForm::TArenaForm;
  void create() override;

  void FormCreate();
};
