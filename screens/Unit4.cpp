// Form4: the characteristics screen: six equipment slots.
#include "screens/Unit4.h"

#include "screens/game.h"

namespace {

using namespace ui;

constexpr Row kLayout[] = {
    label("Label2", 448, 0, 20, 13, "gold"),
    panel("Panel2", 479, 0, 113, 25),
};

}  // namespace

void TForm4::create() {
  build({.name = "Form4", .color = colors::clBtnFace}, kLayout, {});
  screen->expose("ItemSpend", &ItemSpend);
}
