// Building a unit's screen on the game's platform.
#include "screens/form_base.h"

#include "screens/game.h"

void TFormBase::create_screen(const ui::ScreenDesign& design, std::span<const ui::Row> rows) {
  screen = &g.ui.create_screen(design, rows);
}
