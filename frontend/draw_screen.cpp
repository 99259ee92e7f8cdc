// The screen's own drawing: pictures clipped or stretched, labels, then panels, buttons, radio buttons and edits.
#include "frontend/draw_screen.h"

#include "frontend/feedback.h"
#include "frontend/widgets.h"

namespace frontend {
namespace {

void draw_picture(Painter& painter, const ui::Component& c, const Feedback* feedback) {
  // A sprite in motion shows a frame of it in place of its own picture.
  const ui::ImageAsset* asset = feedback ? feedback->look(c) : c.picture.asset();
  if (!asset) return;
  const bool keyed = c.transparent && asset->format != ui::ImageFormat::Jpeg;
  const Rect box = painter.client_px(c.left, c.top, c.width, c.height);
  // Stretched: scaled to the box. Otherwise: at its own size from the box's
  // top-left corner, and only what falls inside the box shows.
  const Rect dst = c.stretch ? box : painter.client_px(c.left, c.top, asset->width, asset->height);
  if (!painter.clip(box)) return;
  painter.picture(*asset, dst, keyed);
  if (feedback) feedback->draw_over(painter, c, *asset, dst, keyed);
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
      draw_picture(painter, *c, overlay.feedback);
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
