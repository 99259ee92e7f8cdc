// Decoding PNG files into premultiplied RGBA with libpng.
#pragma once

#include <span>
#include <string>

#include "assets/hires/rgba_image.h"

namespace hires {

struct DecodedPng {
  RgbaImage image;    // empty (0 x 0) when decoding failed
  std::string error;  // why it failed
};

// Any PNG libpng reads (grey, palette, RGB, with or without alpha, 8 or 16
// bits) becomes 8-bit premultiplied RGBA.
DecodedPng decode_png(std::span<const unsigned char> bytes);

}  // namespace hires
