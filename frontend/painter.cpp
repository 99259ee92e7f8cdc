// Drawing commands for fills, borders, clips, texts and pictures, with the empty ones left out.
#include "frontend/painter.h"

#include <algorithm>

namespace frontend {

void Painter::fill(const Rect& r, ui::Color c) {
  if (r.empty()) return;
  DrawCommand& fill = list.commands.emplace_back();
  fill.op = Op::Fill, fill.rect = r, fill.colour = c;
}

void Painter::bevel(const Rect& r, ui::Color light, ui::Color dark, int width) {
  width = std::min({width, r.w / 2, r.h / 2});
  if (width <= 0) return;
  fill({r.x, r.y, r.w, width}, light);
  fill({r.x, r.y, width, r.h}, light);
  fill({r.x, r.y + r.h - width, r.w, width}, dark);
  fill({r.x + r.w - width, r.y, width, r.h}, dark);
}

bool Painter::clip(const Rect& r) {
  const Rect limited = intersect(r, bounds);
  if (limited.empty()) return false;
  DrawCommand& clip = list.commands.emplace_back();
  clip.op = Op::Clip, clip.rect = limited;
  return true;
}

void Painter::text(std::string_view s, const Face& face, int logical_size, ui::Color colour, const Rect& box,
                   Align h, Align v, int dx, int dy) {
  if (s.empty()) return;
  DrawCommand& text = list.commands.emplace_back();
  text.op = Op::Text, text.rect = box, text.colour = colour;
  text.text = s, text.face = face, text.size = view.length_px(logical_size);
  text.h = h, text.v = v, text.shift = {dx, dy};
}

void Painter::picture(const ui::ImageAsset& asset, const Rect& dst, bool keyed, bool mirrored) {
  DrawCommand& picture = list.commands.emplace_back();
  picture.op = Op::Picture, picture.rect = dst, picture.picture = &asset, picture.keyed = keyed;
  picture.mirrored = mirrored;
}

void Painter::keep(const ui::ImageAsset& asset, const Rect& dst, bool keyed, bool mirrored) {
  DrawCommand& kept = list.commands.emplace_back();
  kept.op = Op::Keep, kept.rect = dst, kept.picture = &asset, kept.keyed = keyed, kept.mirrored = mirrored;
}

void Painter::shape(const ui::ImageAsset& asset, const Rect& dst, bool keyed, ui::Color colour, std::uint8_t alpha,
                    bool ring, bool mirrored) {
  if (dst.empty() || alpha == 0) return;
  DrawCommand& shape = list.commands.emplace_back();
  shape.op = Op::Shape, shape.rect = dst, shape.picture = &asset, shape.keyed = keyed;
  shape.colour = colour, shape.alpha = alpha, shape.ring = ring, shape.mirrored = mirrored;
}

Point Painter::measure(std::string_view s, const Face& face, int logical_size) const {
  return measure_text.measure(s, face, std::max(logical_size, 1));
}

}  // namespace frontend
