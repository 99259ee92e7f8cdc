// Form9: left path, second arena: four slimes among bare trees.
#include "screens/Unit9.h"

#include "screens/game.h"

namespace {

using namespace ui;

constexpr Row kLayout[] = {
    picture("Image42", 8, 0, 65, 65).hidden().disabled().shows("spell_skull"),
    picture("Image43", 104, 0, 65, 65).hidden().disabled().shows("spell_orb"),
    label("Label1", 616, 16, 15, 13, "HP"),
    label("Label2", 776, 16, 20, 13, "gold"),
    panel("Panel1", 639, 8, 97, 25),
    panel("Panel2", 816, 8, 113, 25),
};

}  // namespace

void TForm9::create() {
  build({.name = "Form9", .color = colors::clNavy}, kLayout, {});
  screen->expose("EnemyHp1", &EnemyHp1);
  screen->expose("EnemyHp2", &EnemyHp2);
  screen->expose("EnemyHp3", &EnemyHp3);
  screen->expose("EnemyHp4", &EnemyHp4);
  screen->expose("EnemyDamage", &EnemyDamage);
  screen->expose("SpellArmed", &SpellArmed);
}
