// Form5: right path, first arena: three warriors.
#include "screens/Unit5.h"

#include "screens/game.h"

namespace {

using namespace ui;

constexpr Row kLayout[] = {
    picture("Image42", 8, 8, 65, 65).hidden().disabled().shows("spell_skull"),
    picture("Image43", 104, 8, 65, 65).hidden().disabled().shows("spell_orb"),
    label("Label1", 761, 8, 15, 13, "HP"),
    label("Label2", 576, 8, 20, 13, "gold"),
    panel("Panel1", 793, 0, 97, 25),
    panel("Panel2", 616, 0, 113, 25),
};

}  // namespace

void TForm5::create() {
  build({.name = "Form5", .color = colors::clTeal}, kLayout, {});
  screen->expose("EnemyHp1", &EnemyHp1);
  screen->expose("EnemyHp2", &EnemyHp2);
  screen->expose("EnemyHp3", &EnemyHp3);
  screen->expose("EnemyDamage", &EnemyDamage);
  screen->expose("SpellArmed", &SpellArmed);
}

void TForm5::enter_from_hub() {
  g.ui.switch_screen(*g.Form3.screen, *screen);
}
