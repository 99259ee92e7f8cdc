// libpng's simplified reader, then alpha multiplied into the colour.
#include "assets/hires/png_pixels.h"

#include <png.h>

namespace hires {
namespace {

// Larger pictures are refused before any memory is taken for them; the
// largest the game ships is 4800 x 3600.
constexpr png_uint_32 kMaxSide = 16384;

void premultiply(std::vector<std::uint8_t>& rgba) {
  for (std::size_t i = 0; i + 3 < rgba.size(); i += 4) {
    const unsigned a = rgba[i + 3];
    if (a == 255) continue;
    for (std::size_t c = 0; c < 3; ++c) rgba[i + c] = static_cast<std::uint8_t>((rgba[i + c] * a + 127) / 255);
  }
}

}  // namespace

DecodedPng decode_png(std::span<const unsigned char> bytes) {
  DecodedPng out;
  png_image image{};
  image.version = PNG_IMAGE_VERSION;
  if (!png_image_begin_read_from_memory(&image, bytes.data(), bytes.size())) {
    out.error = std::string("not a readable PNG: ") + image.message;
    return out;
  }
  if (image.width == 0 || image.height == 0 || image.width > kMaxSide || image.height > kMaxSide) {
    out.error = "a PNG of " + std::to_string(image.width) + " x " + std::to_string(image.height) + " is too large";
    png_image_free(&image);
    return out;
  }
  image.format = PNG_FORMAT_RGBA;
  std::vector<std::uint8_t> pixels(PNG_IMAGE_SIZE(image));
  // On failure libpng frees the image itself.
  if (!png_image_finish_read(&image, nullptr, pixels.data(), 0, nullptr)) {
    out.error = std::string("a damaged PNG: ") + image.message;
    return out;
  }
  premultiply(pixels);
  out.image = RgbaImage{static_cast<int>(image.width), static_cast<int>(image.height), std::move(pixels)};
  return out;
}

}  // namespace hires
