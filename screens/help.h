// Form13: the help screen.
#pragma once

#include <cstdint>

#include "screens/form_base.h"

struct TForm13 : TFormBase {
  using TFormBase::TFormBase;
  void create() override;

  // The background was created over half of the texts; each opening puts it
  // behind everything again.
  void put_background_behind();

  void Button1Click();

 private:
  ui::Component* background_ = nullptr;  // Image1
};
