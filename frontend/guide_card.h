// The card that teaches the game, over whatever shows, and the button that brings it back on the help screen.
#pragma once

#include <span>

#include "frontend/geometry.h"
#include "frontend/painter.h"
#include "ui/layout.h"
#include "ui/screen.h"

namespace frontend {

// The card with `lines` (the game's guide), in the middle of the picture.
void draw_guide_card(Painter& painter, std::span<const ui::NoteLine> lines);

// Where a screen that offers the card shows its button, in its client area
// (beside the help screen's own).
Rect guide_button();
void draw_guide_button(Painter& painter, const ui::Screen& screen, bool pushed);

}  // namespace frontend
