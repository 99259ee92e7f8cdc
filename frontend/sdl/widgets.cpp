// Drawing the windowed components: faces, bevels, captions, the radio dot.
#include "frontend/sdl/widgets.h"

#include <algorithm>
#include <cmath>

namespace desktop {
namespace {

constexpr ui::Color kHighlight{255, 255, 255};
constexpr ui::Color kLight{227, 227, 227};
constexpr ui::Color kShadow{160, 160, 160};
constexpr ui::Color kDarkShadow{105, 105, 105};
constexpr ui::Color kGreyText{160, 160, 160};
constexpr ui::Color kWindow{255, 255, 255};

SDL_Rect inset(const SDL_Rect& r, int by) { return {r.x + by, r.y + by, r.w - 2 * by, r.h - 2 * by}; }

void draw_panel(const Canvas& canvas, const ui::Component& c, const SDL_Rect& box) {
  canvas.fill(box, c.color);
  canvas.bevel(box, kHighlight, kShadow, canvas.line());
  if (canvas.clip(inset(box, canvas.line()))) {
    canvas.text(c.caption, c.font, box, Align::Centre, Align::Centre);
  }
}

// A filled circle of diameter `d` pixels with its top-left at (x, y).
void fill_circle(const Canvas& canvas, int x, int y, int d, ui::Color colour) {
  const double r = d / 2.0;
  for (int row = 0; row < d; ++row) {
    const double dy = row + 0.5 - r;
    const double half = std::sqrt(std::max(0.0, r * r - dy * dy));
    const int from = static_cast<int>(std::lround(r - half)), to = static_cast<int>(std::lround(r + half));
    canvas.fill({x + from, y + row, to - from, 1}, colour);
  }
}

void draw_radio(const Canvas& canvas, const ui::Component& c, const SDL_Rect& box) {
  // The round mark sits at the left, centred on the box's height.
  const int d = std::min(canvas.view.length_px(13), std::max(box.h, 1));
  const int x = box.x, y = box.y + (box.h - d) / 2;
  fill_circle(canvas, x, y, d, kDarkShadow);
  const int ring = canvas.line();
  fill_circle(canvas, x + ring, y + ring, d - 2 * ring, c.enabled() ? kWindow : ui::colors::clBtnFace);
  if (c.checked) {
    const int dot = std::max(d * 5 / 13, 2);
    fill_circle(canvas, x + (d - dot) / 2, y + (d - dot) / 2, dot, ui::colors::clBlack);
  }
  if (!c.caption.empty()) {
    SDL_Rect label{x + d + canvas.view.length_px(4), box.y, box.w - d - canvas.view.length_px(4), box.h};
    canvas.text(c.caption, c.font, label, Align::Start, Align::Centre);
  }
}

void draw_edit(const Canvas& canvas, const ui::Component& c, const SDL_Rect& box) {
  // Read-only: the face colour behind the text, in a sunken frame.
  const int w = canvas.line();
  canvas.fill(box, ui::colors::clBtnFace);
  canvas.bevel(box, kShadow, kHighlight, w);
  canvas.bevel(inset(box, w), kDarkShadow, kLight, w);
  const SDL_Rect inner = inset(box, 2 * w);
  if (canvas.clip(inner)) {
    canvas.text(c.caption, choose_face(c.font), c.font.height, c.font.color, inner, Align::Start, Align::Centre,
                canvas.view.length_px(2));
  }
}

}  // namespace

void draw_button_face(const Canvas& canvas, const SDL_Rect& box, std::string_view caption, const FaceChoice& face,
                      int logical_size, ui::Color colour, bool pushed, bool enabled) {
  const int w = canvas.line();
  canvas.fill(box, ui::colors::clBtnFace);
  if (pushed) {
    canvas.bevel(box, kDarkShadow, kHighlight, w);
    canvas.bevel(inset(box, w), kShadow, kLight, w);
  } else {
    canvas.bevel(box, kHighlight, kDarkShadow, w);
    canvas.bevel(inset(box, w), kLight, kShadow, w);
  }
  if (!canvas.clip(inset(box, 2 * w))) return;
  const int shift = pushed ? w : 0;
  if (enabled) {
    canvas.text(caption, face, logical_size, colour, box, Align::Centre, Align::Centre, shift, shift);
  } else {
    // Greyed: the caption engraved, a white copy just below and right of a grey one.
    canvas.text(caption, face, logical_size, kHighlight, box, Align::Centre, Align::Centre, w, w);
    canvas.text(caption, face, logical_size, kGreyText, box, Align::Centre, Align::Centre);
  }
}

void draw_widget(const Canvas& canvas, const ui::Component& c, bool pushed) {
  const SDL_Rect box = canvas.client_px(c.left, c.top, c.width, c.height);
  if (!canvas.clip(box)) return;
  switch (c.kind) {
    case ui::Kind::Panel:
      draw_panel(canvas, c, box);
      break;
    case ui::Kind::Button:
      draw_button_face(canvas, box, c.caption, choose_face(c.font), c.font.height, c.font.color, pushed, c.enabled());
      break;
    case ui::Kind::RadioButton:
      draw_radio(canvas, c, box);
      break;
    case ui::Kind::Edit:
      draw_edit(canvas, c, box);
      break;
    default:
      break;
  }
  canvas.unclip();
}

}  // namespace desktop
