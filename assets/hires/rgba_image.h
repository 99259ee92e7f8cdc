// A decoded picture in memory: premultiplied RGBA rows.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace hires {

// Rows top to bottom, four bytes a pixel in the order R, G, B, A, the colour
// already multiplied by alpha: blending and filtering then need no division,
// and a fully transparent pixel is (0, 0, 0, 0) whatever the file held.
struct RgbaImage {
  int width = 0;
  int height = 0;
  std::vector<std::uint8_t> bytes;

  const std::uint8_t* at(int x, int y) const {
    return bytes.data() + (std::size_t(y) * std::size_t(width) + std::size_t(x)) * 4;
  }
};

}  // namespace hires
