// Form6: left path, first arena: two scorpions.
#pragma once

#include <cstdint>

#include "screens/arena_form.h"

struct TForm6 : TArenaForm {
  using TArenaForm::TArenaForm;
  void create() override;

  // Entry through the hub's portal.
  void enter_from_hub();
};
