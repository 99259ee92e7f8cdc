// Asking X whether a window manager runs that takes full-screen requests (the window manager's own marks on the root window).
#include "frontend/sdl/window_manager.h"

#if defined(ORBOVARN_X11)
#include <SDL_syswm.h>
#include <X11/Xatom.h>
#include <X11/Xlib.h>

#include <vector>
#endif

namespace desktop {

#if defined(ORBOVARN_X11)
namespace {

// A window the marks name may be gone (a window manager that died): asking
// about it is then an error, which must not end the game.
int ignore_error(Display*, XErrorEvent*) { return 0; }

// The windows or atoms a property holds; empty when it has none or is not of `type`.
template <typename Item>
std::vector<Item> property(Display* display, Window window, const char* name, Atom type) {
  std::vector<Item> items;
  Atom got_type = None;
  int format = 0;
  unsigned long count = 0, left = 0;
  unsigned char* data = nullptr;
  const Atom atom = XInternAtom(display, name, False);
  if (XGetWindowProperty(display, window, atom, 0, 1024, False, type, &got_type, &format, &count, &left, &data) ==
          Success &&
      got_type == type && format == 32 && data) {
    // Xlib hands 32-bit items as longs.
    const auto* longs = reinterpret_cast<const unsigned long*>(data);
    for (unsigned long i = 0; i < count; ++i) items.push_back(static_cast<Item>(longs[i]));
  }
  if (data) XFree(data);
  return items;
}

}  // namespace

bool fullscreen_honoured(SDL_Window* window) {
  SDL_SysWMinfo wm;
  SDL_VERSION(&wm.version);
  if (!SDL_GetWindowWMInfo(window, &wm) || wm.subsystem != SDL_SYSWM_X11) return true;
  Display* display = wm.info.x11.display;
  XWindowAttributes attributes{};
  if (!XGetWindowAttributes(display, wm.info.x11.window, &attributes)) return true;
  const Window root = attributes.root;

  XSync(display, False);
  const XErrorHandler previous = XSetErrorHandler(ignore_error);
  // A running window manager marks the root with a window of its own that
  // names itself again: a mark left by one that died names nothing.
  bool running = false;
  const std::vector<Window> check = property<Window>(display, root, "_NET_SUPPORTING_WM_CHECK", XA_WINDOW);
  if (check.size() == 1) {
    const std::vector<Window> again = property<Window>(display, check[0], "_NET_SUPPORTING_WM_CHECK", XA_WINDOW);
    running = again.size() == 1 && again[0] == check[0];
  }
  bool takes_fullscreen = false;
  if (running) {
    const Atom fullscreen = XInternAtom(display, "_NET_WM_STATE_FULLSCREEN", False);
    for (const Atom a : property<Atom>(display, root, "_NET_SUPPORTED", XA_ATOM)) takes_fullscreen |= a == fullscreen;
  }
  XSync(display, False);
  XSetErrorHandler(previous);
  return takes_fullscreen;
}

#else

bool fullscreen_honoured(SDL_Window*) { return true; }

#endif

}  // namespace desktop
