// Building a frame back to front.
#include "frontend/frame.h"

#include "frontend/draw_screen.h"
#include "frontend/feedback.h"
#include "frontend/frontend_keys.h"
#include "frontend/guide_card.h"
#include "frontend/hint.h"
#include "frontend/menu_bar.h"
#include "frontend/message_box.h"
#include "frontend/notes.h"
#include "frontend/pad_cursor.h"
#include "frontend/painter.h"
#include "frontend/settings_menu_draw.h"
#include "frontend/start_choice.h"

namespace frontend {

DrawList build_frame(const ui::Platform& platform, const Overlay& overlay, const Viewport& view,
                     TextMeasure& measure) {
  DrawList list{view.output_width(), view.output_height(), {}};
  DrawCommand& clear = list.commands.emplace_back();
  clear.op = Op::Clear, clear.rect = {0, 0, list.width, list.height}, clear.colour = ui::colors::clBlack;
  Painter painter{list, view, measure, platform.texts()};
  if (const ui::Screen* screen = platform.active()) {
    painter.client_top = screen->has_menu() ? ui::kMenuBarHeight : 0;
    draw_screen(painter, *screen, overlay);
    draw_notes(painter, *screen);
    if (overlay.feedback) overlay.feedback->draw(painter, *screen);
    draw_frontend_keys(painter, *screen, overlay.touch);
    draw_guide_button(painter, *screen, overlay.guide_pushed);
    if (screen->has_menu()) draw_menu_bar(painter, *screen, overlay.menu_hover);
  }
  if (!overlay.hint.empty()) draw_hint(painter, overlay.hint, overlay.hint_anchor);
  if (platform.message_open()) draw_message_box(painter, platform.message_text(), overlay.ok_pushed);
  if (overlay.choice) draw_start_choice(painter, *overlay.choice);
  if (overlay.menu) draw_settings_menu(painter, *overlay.menu);
  if (overlay.guide) draw_guide_card(painter, platform.guide());
  if (overlay.paused) draw_pause_banner(painter);
  if (overlay.pad_cursor) draw_pad_cursor(painter, *overlay.pad_cursor, overlay.pad_hand);
  return list;
}

}  // namespace frontend
