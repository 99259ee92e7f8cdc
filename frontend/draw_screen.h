// Drawing a screen from the model: background, pictures and labels in drawing order, then the windowed components.
#pragma once

#include "frontend/overlay.h"
#include "frontend/painter.h"
#include "ui/screen.h"

namespace frontend {

// Draws the client area of `screen`; reads the model and changes nothing in it.
// `painter.client_top` must say where the client area starts.
void draw_screen(Painter& painter, const ui::Screen& screen, const Overlay& overlay);

}  // namespace frontend
