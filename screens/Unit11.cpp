// Form11: the final boss arena: the winged demon on its throne.
#include "screens/Unit11.h"

#include "screens/game.h"

namespace {

using namespace ui;

constexpr Row kLayout[] = {
    label("Label1", 751, 8, 15, 13, "HP"),
    panel("Panel1", 782, 8, 97, 25),
};

}  // namespace

void TForm11::create() {
  build({.name = "Form11", .color = colors::clMaroon}, kLayout, {});
  screen->expose("BossHp", &BossHp);
  screen->expose("BossDamage", &BossDamage);
}

void TForm11::enter_from_hub() {
  g.ui.switch_screen(*g.Form3.screen, *screen);
}
