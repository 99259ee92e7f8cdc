// Form5: right path, first arena: three warriors.
#pragma once

#include <cstdint>

#include "screens/arena_form.h"

struct TForm5 : TArenaForm {
  using TArenaForm::TArenaForm;
  void create() override;

  // Entry through the hub's portal.
  void enter_from_hub();

  void FormCreate();

 private:
  ui::Component* exit_portal_ = nullptr;     // Image2
  ui::Component* portal_picture_ = nullptr;  // Image11
};
