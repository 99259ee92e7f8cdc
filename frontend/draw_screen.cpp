// The screen's own drawing: pictures clipped or stretched, labels, then panels, buttons, radio buttons and edits.
#include "frontend/draw_screen.h"

#include "frontend/feedback.h"
#include "frontend/motion.h"
#include "frontend/widgets.h"

namespace frontend {
namespace {

void draw_picture(Painter& painter, const ui::Component& c, const Overlay& overlay) {
  const Motion* looks = overlay.sprites;
  SpriteLook look = looks ? looks->look(c) : SpriteLook{};
  // A frame drawn in a sprite's place takes its box as the picture would.
  if (!look.picture) look.picture = c.picture.asset();
  const ui::ImageAsset* asset = look.picture;
  if (!asset) return;
  const bool keyed = c.transparent && asset->format != ui::ImageFormat::Jpeg;
  const Rect box = painter.client_px(c.left, c.top, c.width, c.height);
  // Stretched: scaled to the box. Otherwise: at its own size from the box's
  // top-left corner, and only what falls inside the box shows.
  const Rect dst = c.stretch ? box : painter.client_px(c.left, c.top, asset->width, asset->height);
  if (!painter.clip(box)) return;
  painter.picture(*asset, dst, keyed, look.mirrored);
  if (overlay.feedback) overlay.feedback->draw_over(painter, c, look, dst, keyed);
  if (!looks) return;
  for (const ui::ImageAsset* next : looks->coming(c)) {
    const Rect at = c.stretch ? box : painter.client_px(c.left, c.top, next->width, next->height);
    painter.keep(*next, at, c.transparent && next->format != ui::ImageFormat::Jpeg, look.mirrored);
  }
}

void draw_label(Painter& painter, const ui::Screen& screen, const ui::Component& c) {
  const Rect box = painter.client_px(c.left, c.top, c.width, c.height);
  if (!c.transparent && painter.clip(box)) painter.fill(box, screen.color());
  // The text may run past the box when a stand-in font is wider than the
  // layout's; it is cut only at the client area's edges.
  painter.unclip();
  painter.text(c.caption, c.font, box, Align::Start, Align::Start);
}

}  // namespace

void draw_screen(Painter& painter, const ui::Screen& screen, const Overlay& overlay) {
  painter.bounds = intersect(painter.client_px(0, 0, screen.client_width(), screen.client_height()),
                             painter.view.content());
  if (!painter.clip(painter.bounds)) return;
  painter.fill(painter.bounds, screen.color());
  for (const ui::Component* c : screen.drawing_order()) {
    if (!c->visible) continue;
    if (c->kind == ui::Kind::Picture) {
      draw_picture(painter, *c, overlay);
    } else {
      draw_label(painter, screen, *c);
    }
  }
  for (const auto& c : screen.components()) {
    if (c->visible && ui::is_windowed(c->kind)) draw_widget(painter, *c, c.get() == overlay.pushed);
  }
  painter.unclip();
}

}  // namespace frontend
