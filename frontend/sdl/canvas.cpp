// Filling, borders, clipping and text placement on the window's pixels.
#include "frontend/sdl/canvas.h"

#include <algorithm>

namespace desktop {

SDL_Rect intersect(const SDL_Rect& a, const SDL_Rect& b) {
  const int l = std::max(a.x, b.x), t = std::max(a.y, b.y);
  const int r = std::min(a.x + a.w, b.x + b.w), bottom = std::min(a.y + a.h, b.y + b.h);
  return {l, t, r - l, bottom - t};
}

void Canvas::fill(const SDL_Rect& r, ui::Color c) const {
  if (r.w <= 0 || r.h <= 0) return;
  SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_NONE);
  SDL_SetRenderDrawColor(renderer, c.r, c.g, c.b, 255);
  SDL_RenderFillRect(renderer, &r);
}

void Canvas::bevel(const SDL_Rect& r, ui::Color light, ui::Color dark, int width) const {
  width = std::min({width, r.w / 2, r.h / 2});
  if (width <= 0) return;
  fill({r.x, r.y, r.w, width}, light);
  fill({r.x, r.y, width, r.h}, light);
  fill({r.x, r.y + r.h - width, r.w, width}, dark);
  fill({r.x + r.w - width, r.y, width, r.h}, dark);
}

bool Canvas::clip(const SDL_Rect& r) const {
  const SDL_Rect limited = intersect(r, bounds);
  // SDL takes an empty clip rectangle as no clipping at all.
  if (limited.w <= 0 || limited.h <= 0) return false;
  SDL_RenderSetClipRect(renderer, &limited);
  return true;
}

void Canvas::text(std::string_view s, const FaceChoice& face, int logical_size, ui::Color colour, const SDL_Rect& box,
                  Align h, Align v, int dx, int dy) const {
  const TextCache::Image image = texts.get(s, face, view.length_px(logical_size));
  if (!image.texture) return;
  auto place = [](int start, int room, int size, Align a) {
    return a == Align::Start ? start : a == Align::Centre ? start + (room - size) / 2 : start + room - size;
  };
  const SDL_Rect dst{place(box.x, box.w, image.width, h) + dx, place(box.y, box.h, image.height, v) + dy, image.width,
                     image.height};
  SDL_SetTextureColorMod(image.texture, colour.r, colour.g, colour.b);
  SDL_RenderCopy(renderer, image.texture, nullptr, &dst);
}

SDL_Point Canvas::measure(std::string_view s, const FaceChoice& face, int logical_size) const {
  return texts.measure(s, face, std::max(logical_size, 1));
}

}  // namespace desktop
