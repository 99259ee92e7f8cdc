// Form2: the hero selection, three classes and the start button.
#pragma once

#include <vector>

#include "screens/form_base.h"

namespace classes {
struct HeroClassStart;
}

struct TForm2 : TFormBase {
  using TFormBase::TFormBase;
  void create() override;

  // Brings the three class pictures above the background as the screen opens.
  void show_class_pictures();

  void RadioButton1Click();
  void RadioButton2Click();
  void RadioButton3Click();
  void Button1Click();

 private:
  bool chosen(const classes::HeroClassStart& c) const;
  // The class's start values, its panels and its spell icon.
  void start_as(const classes::HeroClassStart& c);

  ui::Component* start_button_ = nullptr;        // Button1
  std::vector<ui::Component*> radios_;          // as classes::kClasses lists them
  std::vector<ui::Component*> class_pictures_;  // Image1 to Image3
};
