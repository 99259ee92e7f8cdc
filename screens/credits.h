// Form12: the credits.
#pragma once

#include <cstdint>

#include "screens/form_base.h"

struct TForm12 : TFormBase {
  using TFormBase::TFormBase;
  void create() override;

  // The background was created over the warrior and the author line; each
  // opening puts it behind everything again.
  void put_background_behind();

  void Button1Click();

 private:
  ui::Component* background_ = nullptr;  // Image2
};
