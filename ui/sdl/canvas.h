// Where a frame is drawn: the renderer, the window's scale, the pictures and the texts, with small drawing helpers.
#pragma once

#include <SDL_render.h>

#include <string_view>

#include "ui/color.h"
#include "ui/font.h"
#include "ui/sdl/fonts.h"
#include "ui/sdl/picture_cache.h"
#include "ui/sdl/sharp_pictures.h"
#include "ui/sdl/text_cache.h"
#include "ui/sdl/viewport.h"

namespace desktop {

enum class Align { Start, Centre, End };

// Rectangles are in window pixels; positions given to the helpers named
// client_* or window_* are logical points of the client area (below the hub's
// menu bar) or of the whole logical picture.
struct Canvas {
  SDL_Renderer* renderer;
  Viewport view;
  const PictureCache& pictures;
  TextCache& texts;
  int client_top = 0;  // logical height of the menu bar above the client area
  SDL_Rect bounds{};   // pixels nothing may be drawn outside of: the area being drawn
  SharpPictures* sharp = nullptr;  // where set, pictures shown enlarged come from their sharper versions

  SDL_Rect window_px(std::int64_t x, std::int64_t y, std::int64_t w, std::int64_t h) const {
    return view.rect_px(x, y, w, h);
  }
  SDL_Rect client_px(std::int64_t x, std::int64_t y, std::int64_t w, std::int64_t h) const {
    return view.rect_px(x, y + client_top, w, h);
  }
  // A logical line width in pixels.
  int line() const { return view.length_px(1); }

  void fill(const SDL_Rect& r, ui::Color c) const;
  // A border `width` pixels wide just inside `r`: light top and left, dark bottom and right.
  void bevel(const SDL_Rect& r, ui::Color light, ui::Color dark, int width) const;
  // Limits drawing to `r` within `bounds`; false when that is empty and
  // nothing may be drawn.
  bool clip(const SDL_Rect& r) const;
  // Limits drawing to `bounds` alone.
  void unclip() const { clip(bounds); }

  // Draws a text at its real pixel size, placed in `box` by the alignments
  // and moved by (dx, dy) pixels.
  void text(std::string_view s, const FaceChoice& face, int logical_size, ui::Color colour, const SDL_Rect& box,
            Align h, Align v, int dx = 0, int dy = 0) const;
  void text(std::string_view s, const ui::Font& font, const SDL_Rect& box, Align h, Align v) const {
    text(s, choose_face(font), font.height, font.color, box, h, v);
  }
  // The width and line height of a text at its logical size, in logical points.
  SDL_Point measure(std::string_view s, const FaceChoice& face, int logical_size) const;
};

// The intersection of two rectangles; empty (w or h <= 0) when they are apart.
SDL_Rect intersect(const SDL_Rect& a, const SDL_Rect& b);

}  // namespace desktop
