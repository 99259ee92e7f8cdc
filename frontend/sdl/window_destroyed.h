// The game's window destroyed by another program (a window tool, a crashed window manager) ends the game as the close control does.
#pragma once

#include <SDL_video.h>

namespace desktop {

// Before SDL starts: SDL chains to the X error handler it finds and puts it
// back when it stops, so the errors it reports at its very end (closing the
// display) still come here.
void catch_x_errors();

// From now on, the X errors that name `window` (every request made on it
// once it is gone) end the game cleanly, with status 0, instead of Xlib's
// report and status 1. Other errors keep Xlib's own handling. Nothing for a
// window of another window system, nor in a build without X11.
void end_game_when_destroyed(SDL_Window* window);

// Just before SDL_DestroyWindow. SDL unmaps a window it closes and waits for
// the server to say so, which never happens to a window that no longer
// exists: for such a window it is told at once.
void release_if_destroyed(SDL_Window* window);

}  // namespace desktop
