// Building a unit's screen on the game's platform.
#include "screens/form_base.h"

#include "screens/game.h"

void TFormBase::build(const ui::ScreenSpec& spec, std::span<const ui::Row> rows, const ui::Handlers& handlers) {
  screen = &g.ui.create_screen(spec, rows, handlers);
}
