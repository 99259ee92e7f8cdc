// Appending a frame's drawing commands in window pixels: fills, bevels, clipping, texts and pictures through the viewport.
#pragma once

#include <cstdint>
#include <string_view>

#include "frontend/draw_list.h"
#include "frontend/text_measure.h"
#include "frontend/viewport.h"
#include "i18n/catalog.h"
#include "ui/font.h"

namespace frontend {

// Positions given to the helpers named client_* or window_* are logical
// points of the client area (below the hub's menu bar) or of the whole
// logical picture; every other rectangle is in window pixels.
struct Painter {
  DrawList& list;
  const Viewport& view;
  TextMeasure& measure_text;
  const i18n::Catalog& texts;  // the frontend's own texts are shown in the game's language
  int client_top = 0;  // logical height of the menu bar above the client area
  Rect bounds{};       // pixels nothing may be drawn outside of: the area being drawn

  Rect window_px(std::int64_t x, std::int64_t y, std::int64_t w, std::int64_t h) const {
    return view.rect_px(x, y, w, h);
  }
  Rect client_px(std::int64_t x, std::int64_t y, std::int64_t w, std::int64_t h) const {
    return view.rect_px(x, y + client_top, w, h);
  }
  // A logical line width in pixels.
  int line() const { return view.length_px(1); }

  void fill(const Rect& r, ui::Color c);
  // A border `width` pixels wide just inside `r`: light top and left, dark bottom and right.
  void bevel(const Rect& r, ui::Color light, ui::Color dark, int width);
  // Limits drawing to `r` within `bounds`; false when that is empty and
  // nothing may be drawn.
  bool clip(const Rect& r);
  // Limits drawing to `bounds` alone.
  void unclip() { clip(bounds); }

  // A text at its font's size scaled to pixels, placed in `box` by the
  // alignments and moved by (dx, dy) pixels.
  void text(std::string_view s, const Face& face, int logical_size, ui::Color colour, const Rect& box, Align h,
            Align v, int dx = 0, int dy = 0);
  void text(std::string_view s, const ui::Font& font, const Rect& box, Align h, Align v) {
    text(s, choose_face(font), font.height, font.color, box, h, v);
  }
  void picture(const ui::ImageAsset& asset, const Rect& dst, bool keyed, bool mirrored = false);
  // A picture a coming frame draws so, to be kept ready; nothing is drawn.
  void keep(const ui::ImageAsset& asset, const Rect& dst, bool keyed, bool mirrored);
  // The picture's shape, or with `ring` its edge, in `colour` at `alpha` (see Op::Shape).
  void shape(const ui::ImageAsset& asset, const Rect& dst, bool keyed, ui::Color colour, std::uint8_t alpha,
             bool ring, bool mirrored = false);
  // The width and line height of a text at its logical size, in logical points.
  Point measure(std::string_view s, const Face& face, int logical_size) const;
};

}  // namespace frontend
