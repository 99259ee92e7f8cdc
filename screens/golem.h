// Form10: left path, boss arena: the stone golem.
#pragma once

#include <cstdint>

#include "screens/arena_form.h"

struct TForm10 : TArenaForm {
  using TArenaForm::TArenaForm;
  void create() override;

  void FormCreate();
};
