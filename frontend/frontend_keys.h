// The frontend's own keys as the player sees them: the pause banner, and their list beside the help screen's texts.
#pragma once

#include "frontend/painter.h"
#include "ui/screen.h"

namespace frontend {

// A small banner over the top of the unchanged screen while the game is paused.
void draw_pause_banner(Painter& painter);
// The keys that belong to the frontend (pause, full screen, sound), on a screen that
// lists them, below its own texts.
void draw_frontend_keys(Painter& painter, const ui::Screen& screen);

}  // namespace frontend
