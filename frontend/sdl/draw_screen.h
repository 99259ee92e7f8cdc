// Drawing a screen from the model: background, pictures and labels in drawing order, then the windowed components.
#pragma once

#include "ui/screen.h"
#include "frontend/sdl/canvas.h"
#include "frontend/sdl/overlay.h"

namespace desktop {

// Draws the client area of `screen`; reads the model and changes nothing in it.
// `canvas.client_top` must say where the client area starts.
void draw_screen(Canvas& canvas, const ui::Screen& screen, const Overlay& overlay);

}  // namespace desktop
