// Form10: left path, boss arena: the stone golem.
#include "screens/Unit10.h"

#include "screens/game.h"

namespace {

using namespace ui;

// Sets up this arena's screen from a fixed table of labels and panels, then exposes three of the
// form's integers on it under their own names.
constexpr Row kLayout[] = {
    label("Label1", 616, 16, 15, 13, "HP"),
    label("Label2", 464, 8, 20, 13, "gold"),
    panel("Panel1", 639, 8, 97, 25),
    panel("Panel2", 495, 8, 113, 25),
};

}  // namespace

void TForm10::create() {
  build({.name = "Form10", .color = colors::clOlive}, kLayout, {});
  screen->expose("BossHp", &BossHp);
  screen->expose("BossDamage", &BossDamage);
  screen->expose("LeftBossMark", &LeftBossMark);
}
