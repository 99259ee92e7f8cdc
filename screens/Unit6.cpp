// Form6: left path, first arena: two scorpions.
#include "screens/Unit6.h"

#include "screens/game.h"

namespace {

using namespace ui;

constexpr Row kLayout[] = {
    picture("Image42", 8, 8, 65, 65).hidden().disabled().shows("spell_skull"),
    picture("Image43", 104, 8, 65, 65).hidden().disabled().shows("spell_orb"),
    label("Label1", 761, 8, 15, 13, "HP"),
    label("Label2", 584, 0, 20, 13, "gold"),
    panel("Panel1", 793, 0, 97, 25),
    panel("Panel2", 632, 0, 113, 25),
};

}  // namespace

void TForm6::create() {
  build({.name = "Form6", .color = colors::clInfoBk}, kLayout, {});
  screen->expose("EnemyHp1", &EnemyHp1);
  screen->expose("EnemyHp2", &EnemyHp2);
  screen->expose("EnemyDamage", &EnemyDamage);
  screen->expose("SpellArmed", &SpellArmed);
}

void TForm6::enter_from_hub() {
  g.ui.switch_screen(*g.Form3.screen, *screen);
}
