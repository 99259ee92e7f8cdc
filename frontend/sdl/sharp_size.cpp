// The sharper version a size needs, and the part of it that shows.
#include "frontend/sdl/sharp_size.h"

#include <cstddef>

#include "assets/hires/sharp_versions.h"

namespace desktop {
namespace {

// Above a megabyte of decoded pixels a version is not held whole.
constexpr std::size_t kHeldWholeBytes = std::size_t{1} << 20;

}  // namespace

std::optional<SharpSize> sharp_size(const ui::ImageAsset& asset, const SDL_Rect& dst, bool see_through,
                                    const SDL_Rect& limit, int max_side) {
  if (dst.w <= 0 || dst.h <= 0 || dst.w > max_side || dst.h > max_side) return std::nullopt;
  const int scale = hires::scale_for(asset, dst.w, dst.h);
  if (scale == 1) return std::nullopt;
  SharpSize size{&asset, scale, dst.w, dst.h, 0, 0, 0, 0, see_through};
  SDL_Rect shows{0, 0, 0, 0};
  if (SDL_IntersectRect(&dst, &limit, &shows)) {
    size.x = shows.x - dst.x, size.y = shows.y - dst.y, size.w = shows.w, size.h = shows.h;
  }
  return size;
}

bool resized_while_decoded(const ui::ImageAsset& asset, int scale) {
  return std::size_t{4} * asset.width * asset.height * scale * scale > kHeldWholeBytes;
}

}  // namespace desktop
