// Form7: right path, second arena: three block monsters.
#pragma once

#include <cstdint>

#include "screens/arena_form.h"

struct TForm7 : TArenaForm {
  using TArenaForm::TArenaForm;
  void create() override;

  void FormCreate();
};
