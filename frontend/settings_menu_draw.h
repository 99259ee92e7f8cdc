// Drawing the settings menu over the picture, in the game's language.
#pragma once

#include "frontend/painter.h"
#include "frontend/settings_menu.h"

namespace frontend {

// The panel with its title, its rows (the marked one lit), the line saying
// which keys do what, and the question about a key that walks elsewhere.
void draw_settings_menu(Painter& painter, const SettingsMenu& menu);

}  // namespace frontend
