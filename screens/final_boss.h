// Form11: the final boss arena: the winged demon on its throne.
#pragma once

#include <cstdint>

#include "screens/arena_form.h"

struct TForm11 : TArenaForm {
  using TArenaForm::TArenaForm;
  void create() override;

  // Entry through the hub's portal.
  void enter_from_hub();

  void FormCreate();
};
