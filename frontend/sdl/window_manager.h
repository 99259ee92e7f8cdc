// Whether anything beside the game will make its window as large as the screen when asked.
#pragma once

#include <SDL_video.h>

namespace desktop {

// On X, full screen is the window manager's to grant: without one (a bare
// X server, a kiosk) the window keeps its size while SDL lays its frames
// out for the whole screen, so the picture is cut and clicks land elsewhere.
// True when a window manager that takes full-screen requests runs, and on
// every other window system, which grant full screen themselves; true too
// in a build without X11, which cannot ask.
bool fullscreen_honoured(SDL_Window* window);

}  // namespace desktop
