// Drawing the windowed components: faces, bevels, captions, the radio dot.
#include "frontend/widgets.h"

#include <algorithm>
#include <cmath>

namespace frontend {
namespace {

constexpr ui::Color kHighlight{255, 255, 255};
constexpr ui::Color kLight{227, 227, 227};
constexpr ui::Color kShadow{160, 160, 160};
constexpr ui::Color kDarkShadow{105, 105, 105};
constexpr ui::Color kGreyText{160, 160, 160};
constexpr ui::Color kWindow{255, 255, 255};

Rect inset(const Rect& r, int by) { return {r.x + by, r.y + by, r.w - 2 * by, r.h - 2 * by}; }

void draw_panel(Painter& painter, const ui::Component& c, const Rect& box) {
  painter.fill(box, c.color);
  painter.bevel(box, kHighlight, kShadow, painter.line());
  if (painter.clip(inset(box, painter.line()))) {
    painter.text(c.caption, c.font, box, Align::Centre, Align::Centre);
  }
}

// A filled circle of diameter `d` pixels with its top-left at (x, y).
void fill_circle(Painter& painter, int x, int y, int d, ui::Color colour) {
  const double r = d / 2.0;
  for (int row = 0; row < d; ++row) {
    const double dy = row + 0.5 - r;
    const double half = std::sqrt(std::max(0.0, r * r - dy * dy));
    const int from = static_cast<int>(std::lround(r - half)), to = static_cast<int>(std::lround(r + half));
    painter.fill({x + from, y + row, to - from, 1}, colour);
  }
}

void draw_radio(Painter& painter, const ui::Component& c, const Rect& box) {
  // The round mark sits at the left, centred on the box's height.
  const int d = std::min(painter.view.length_px(13), std::max(box.h, 1));
  const int x = box.x, y = box.y + (box.h - d) / 2;
  fill_circle(painter, x, y, d, kDarkShadow);
  const int ring = painter.line();
  fill_circle(painter, x + ring, y + ring, d - 2 * ring, c.enabled() ? kWindow : ui::colors::clBtnFace);
  if (c.checked) {
    const int dot = std::max(d * 5 / 13, 2);
    fill_circle(painter, x + (d - dot) / 2, y + (d - dot) / 2, dot, ui::colors::clBlack);
  }
  if (!c.caption.empty()) {
    Rect label{x + d + painter.view.length_px(4), box.y, box.w - d - painter.view.length_px(4), box.h};
    painter.text(c.caption, c.font, label, Align::Start, Align::Centre);
  }
}

void draw_edit(Painter& painter, const ui::Component& c, const Rect& box) {
  // Read-only: the face colour behind the text, in a sunken frame.
  const int w = painter.line();
  painter.fill(box, ui::colors::clBtnFace);
  painter.bevel(box, kShadow, kHighlight, w);
  painter.bevel(inset(box, w), kDarkShadow, kLight, w);
  const Rect inner = inset(box, 2 * w);
  if (painter.clip(inner)) {
    painter.text(c.caption, choose_face(c.font), c.font.height, c.font.color, inner, Align::Start, Align::Centre,
                painter.view.length_px(2));
  }
}

}  // namespace

void draw_button_face(Painter& painter, const Rect& box, std::string_view caption, const Face& face,
                      int logical_size, ui::Color colour, bool pushed, bool enabled) {
  const int w = painter.line();
  painter.fill(box, ui::colors::clBtnFace);
  if (pushed) {
    painter.bevel(box, kDarkShadow, kHighlight, w);
    painter.bevel(inset(box, w), kShadow, kLight, w);
  } else {
    painter.bevel(box, kHighlight, kDarkShadow, w);
    painter.bevel(inset(box, w), kLight, kShadow, w);
  }
  if (!painter.clip(inset(box, 2 * w))) return;
  const int shift = pushed ? w : 0;
  if (enabled) {
    painter.text(caption, face, logical_size, colour, box, Align::Centre, Align::Centre, shift, shift);
  } else {
    // Greyed: the caption engraved, a white copy just below and right of a grey one.
    painter.text(caption, face, logical_size, kHighlight, box, Align::Centre, Align::Centre, w, w);
    painter.text(caption, face, logical_size, kGreyText, box, Align::Centre, Align::Centre);
  }
}

void draw_widget(Painter& painter, const ui::Component& c, bool pushed) {
  const Rect box = painter.client_px(c.left, c.top, c.width, c.height);
  if (!painter.clip(box)) return;
  switch (c.kind) {
    case ui::Kind::Panel:
      draw_panel(painter, c, box);
      break;
    case ui::Kind::Button:
      draw_button_face(painter, box, c.caption, choose_face(c.font), c.font.height, c.font.color, pushed, c.enabled());
      break;
    case ui::Kind::RadioButton:
      draw_radio(painter, c, box);
      break;
    case ui::Kind::Edit:
      draw_edit(painter, c, box);
      break;
    default:
      break;
  }
  painter.unclip();
}

}  // namespace frontend
