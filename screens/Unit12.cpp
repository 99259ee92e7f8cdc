// Form12: the credits.
#include "screens/Unit12.h"

#include "screens/game.h"

namespace {

using namespace ui;


}  // namespace

void TForm12::create() {
  build({.name = "Form12", .color = colors::clGray}, {}, {});
}
