// Drawing a frame back to front.
#include "ui/sdl/frame.h"

#include "ui/sdl/draw_screen.h"
#include "ui/sdl/hint_popup.h"
#include "ui/sdl/menu_bar.h"
#include "ui/sdl/message_box.h"

namespace desktop {

// Paints a whole frame in layers over black: the active screen, its menu bar, the hint, then the
// message box on top.
void draw_frame(Canvas& canvas, const ui::Platform& platform, const Overlay& overlay) {
  SDL_RenderSetClipRect(canvas.renderer, nullptr);
  SDL_SetRenderDrawColor(canvas.renderer, 0, 0, 0, 255);
  SDL_RenderClear(canvas.renderer);
  if (const ui::Screen* screen = platform.active()) {
    // Must precede draw_screen, because client_px adds it to each y: under a menu bar, client y 0
    // lands at logical y 24.
    canvas.client_top = screen->has_menu() ? ui::kMenuBarHeight : 0;
    draw_screen(canvas, *screen, overlay);
    if (screen->has_menu()) draw_menu_bar(canvas, *screen, overlay.menu_hover);
  }
  if (!overlay.hint.empty()) draw_hint(canvas, overlay.hint, overlay.hint_anchor);
  if (platform.message_open()) draw_message_box(canvas, platform.message_text(), overlay.ok_pushed);
  SDL_RenderSetClipRect(canvas.renderer, nullptr);
  canvas.texts.end_frame();
  if (canvas.sharp) canvas.sharp->end_frame();
}

}  // namespace desktop
