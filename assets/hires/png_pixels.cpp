// A whole PNG decoded into memory, row by row.
#include "assets/hires/png_pixels.h"

#include "assets/hires/png_rows.h"

namespace hires {

// Gathers the rows of PngRows into one picture; a row that fails returns the error with an empty
// image, because the pixels move into the result only after the last row.
DecodedPng decode_png(std::span<const unsigned char> bytes) {
  DecodedPng out;
  PngRows rows(bytes);
  if (!rows.ok()) {
    out.error = rows.error();
    return out;
  }
  RgbaImage image{rows.width(), rows.height(), std::vector<std::uint8_t>(std::size_t(rows.width()) * rows.height() * 4)};
  for (int y = 0; y < image.height; ++y) {
    if (!rows.read(&image.bytes[std::size_t(y) * image.width * 4])) {
      out.error = rows.error();
      return out;
    }
  }
  out.image = std::move(image);
  return out;
}

}  // namespace hires
