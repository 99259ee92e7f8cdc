// The smallest version that covers a rectangle.
#include "assets/hires/scale.h"

#include <cstdint>

namespace hires {

int scale_for(const ui::ImageAsset& asset, int width, int height) {
  for (int scale = 1; scale < kLargestScale; ++scale) {
    if (std::int64_t{asset.width} * scale >= width && std::int64_t{asset.height} * scale >= height) return scale;
  }
  return kLargestScale;
}

}  // namespace hires
