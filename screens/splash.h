// Form1: the splash with the title and the continue button.
#pragma once

#include "screens/form_base.h"

struct TForm1 : TFormBase {
  using TFormBase::TFormBase;
  void create() override;

  void Button1Click();
};
