// Shapes made from the decoded picture once, kept within a small budget.
#include "frontend/sdl/shapes.h"

#include <algorithm>
#include <cstdio>
#include <new>
#include <vector>

#include "frontend/draw_list.h"
#include "frontend/sdl/least_recent.h"

namespace desktop {

SurfacePtr shape_mask(SDL_Surface* argb, bool keyed, bool ring) {
  const int w = argb->w, h = argb->h;
  SurfacePtr out(SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888));
  if (!out || w <= 0 || h <= 0) return out;
  const SDL_Color key = key_colour(argb);
  const Uint32 key_pixel = SDL_MapRGB(argb->format, key.r, key.g, key.b) & 0x00FFFFFFu;
  std::vector<unsigned char> in(static_cast<std::size_t>(w) * static_cast<std::size_t>(h), 1);
  if (keyed) {
    for (int y = 0; y < h; ++y) {
      const auto* p = reinterpret_cast<const Uint32*>(static_cast<const unsigned char*>(argb->pixels) +
                                                      std::ptrdiff_t{y} * argb->pitch);
      for (int x = 0; x < w; ++x) in[static_cast<std::size_t>(y * w + x)] = (p[x] & 0x00FFFFFFu) != key_pixel;
    }
  }
  const auto inside = [&](int x, int y) { return x >= 0 && y >= 0 && x < w && y < h && in[static_cast<std::size_t>(y * w + x)]; };
  const int r = frontend::kRingWidth;
  for (int y = 0; y < h; ++y) {
    auto* q = reinterpret_cast<Uint32*>(static_cast<unsigned char*>(out->pixels) + std::ptrdiff_t{y} * out->pitch);
    for (int x = 0; x < w; ++x) {
      bool on = inside(x, y);
      if (on && ring) {
        bool edge = false;
        for (int dy = -r; dy <= r && !edge; ++dy) {
          for (int dx = -r; dx <= r && !edge; ++dx) edge = !inside(x + dx, y + dy);
        }
        on = edge;
      }
      q[x] = on ? 0xFFFFFFFFu : 0x00FFFFFFu;
    }
  }
  return out;
}

SDL_Texture* ShapeCache::find(SDL_Renderer* renderer, const ui::ImageAsset& asset, bool keyed, bool ring,
                              Decoder decode) {
  const Key key{&asset, keyed, ring};
  if (auto it = held_.find(key); it != held_.end()) {
    it->second.last_frame = frame_;
    return it->second.texture.get();
  }
  Held made;
  made.last_frame = frame_;
  try {
    DecodedPicture decoded = decode(asset);
    SurfacePtr mask = decoded.pixels ? shape_mask(decoded.pixels.get(), keyed, ring) : nullptr;
    if (mask) made.texture.reset(SDL_CreateTextureFromSurface(renderer, mask.get()));
    if (made.texture) {
      SDL_SetTextureBlendMode(made.texture.get(), SDL_BLENDMODE_BLEND);
      SDL_SetTextureScaleMode(made.texture.get(), SDL_ScaleModeNearest);
      made.bytes = std::size_t{4} * static_cast<std::size_t>(asset.width) * static_cast<std::size_t>(asset.height);
    } else {
      std::fprintf(stderr, "orbovarn: the shape of picture %.*s cannot be made\n", static_cast<int>(asset.name.size()),
                   asset.name.data());
    }
    bytes_ += made.bytes;
    return held_.insert_or_assign(key, std::move(made)).first->second.texture.get();
  } catch (const std::bad_alloc&) {
    // Without the memory for it a flash or an outline is left out; the game goes on.
    return nullptr;
  }
}

void ShapeCache::end_frame() {
  let_go_least_recent(held_, frame_, bytes_, kBudgetBytes, [](const Held& h) { return h.bytes; });
  ++frame_;
}

}  // namespace desktop
