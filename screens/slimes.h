// Form9: left path, second arena: four slimes among bare trees.
#pragma once

#include <cstdint>

#include "screens/arena_form.h"

struct TForm9 : TArenaForm {
  using TArenaForm::TArenaForm;
  void create() override;

  void FormKeyDown(int key) override;
};
