// Xlib's error handler for the game's window: a window gone underneath the game is a close, not a failure.
#include "frontend/sdl/window_destroyed.h"

#if defined(ORBOVARN_X11)
#include <SDL_syswm.h>
#include <X11/Xlib.h>

#include "frontend/sdl/end_signals.h"
#endif

namespace desktop {

#if defined(ORBOVARN_X11)
namespace {

XErrorHandler xlib_handler = nullptr;
XID game_window = 0;
bool gone = false;

// Called inside Xlib, on the thread that made the request: it may only note
// the end, not make requests or take SDL's locks.
int on_x_error(Display* display, XErrorEvent* error) {
  if (gone || (game_window != 0 && error->resourceid == game_window)) {
    // Every request on the window fails from here on, until the game has
    // closed it; the first failure is enough to end.
    if (!gone) end_signals::ask_end();
    gone = true;
    return 0;
  }
  return xlib_handler ? xlib_handler(display, error) : 0;
}

}  // namespace

void catch_x_errors() {
  const XErrorHandler previous = XSetErrorHandler(on_x_error);
  if (previous != on_x_error) xlib_handler = previous;
}

void end_game_when_destroyed(SDL_Window* window) {
  SDL_SysWMinfo wm;
  SDL_VERSION(&wm.version);
  if (!SDL_GetWindowWMInfo(window, &wm) || wm.subsystem != SDL_SYSWM_X11) return;
  game_window = wm.info.x11.window;
  gone = false;
}

void release_if_destroyed(SDL_Window* window) {
  SDL_SysWMinfo wm;
  SDL_VERSION(&wm.version);
  if (!gone || !window || !SDL_GetWindowWMInfo(window, &wm) || wm.subsystem != SDL_SYSWM_X11) return;
  if (wm.info.x11.window != game_window) return;
  XEvent unmapped{};
  unmapped.xunmap.type = UnmapNotify;
  unmapped.xunmap.display = wm.info.x11.display;
  unmapped.xunmap.event = game_window;
  unmapped.xunmap.window = game_window;
  XPutBackEvent(wm.info.x11.display, &unmapped);
}

#else

// Built without X11 there is nothing to catch: a window destroyed under the
// game on X then ends it as Xlib's own handler does.
void catch_x_errors() {}
void end_game_when_destroyed(SDL_Window*) {}
void release_if_destroyed(SDL_Window*) {}

#endif

}  // namespace desktop
