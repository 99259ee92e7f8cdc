// Form13: the help screen.
#include "screens/Unit13.h"

#include "screens/game.h"

namespace {

using namespace ui;


}  // namespace

void TForm13::create() {
  build({.name = "Form13", .color = colors::clBtnFace}, {}, {});
}
