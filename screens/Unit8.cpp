// Form8: right path, boss arena: the many-legged beast.
#include "screens/Unit8.h"

#include "screens/game.h"

namespace {

using namespace ui;

constexpr Row kLayout[] = {
    label("Label1", 616, 16, 15, 13, "HP"),
    label("Label2", 760, 8, 20, 13, "gold"),
    panel("Panel1", 647, 8, 97, 25),
    panel("Panel2", 808, 8, 113, 25),
};

}  // namespace

void TForm8::create() {
  build({.name = "Form8", .color = colors::clGreen}, kLayout, {});
  screen->expose("BossHp", &BossHp);
  screen->expose("BossDamage", &BossDamage);
}
