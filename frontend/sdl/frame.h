// One whole frame: black bars, the showing screen, its menu bar, the hint and the message box.
#pragma once

#include "ui/platform.h"
#include "frontend/sdl/canvas.h"
#include "frontend/sdl/overlay.h"

namespace desktop {

// Draws everything the player sees from the model; changes nothing in it.
void draw_frame(Canvas& canvas, const ui::Platform& platform, const Overlay& overlay);

}  // namespace desktop
