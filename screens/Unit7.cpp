// Form7: right path, second arena: three block monsters.
#include "screens/Unit7.h"

#include "screens/game.h"

namespace {

using namespace ui;

constexpr Row kLayout[] = {
    picture("Image42", 248, 8, 65, 65).hidden().disabled().shows("spell_skull"),
    picture("Image43", 344, 8, 65, 65).hidden().disabled().shows("spell_orb"),
    label("Label1", 616, 16, 15, 13, "HP"),
    label("Label2", 440, 8, 20, 13, "gold"),
    panel("Panel1", 641, 8, 97, 25),
    panel("Panel2", 488, 8, 113, 25),
};

}  // namespace

void TForm7::create() {
  build({.name = "Form7", .color = colors::clGray}, kLayout, {});
  screen->expose("EnemyHp1", &EnemyHp1);
  screen->expose("EnemyHp2", &EnemyHp2);
  screen->expose("EnemyHp3", &EnemyHp3);
  screen->expose("EnemyDamage", &EnemyDamage);
  screen->expose("SpellArmed", &SpellArmed);
}
