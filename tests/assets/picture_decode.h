// Decoding the shipped picture files for the tests: our BMP subset by hand, JPEG through TurboJPEG.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "ui/color.h"

namespace picture_test {

using Rgb = ui::Color;

// A decoded picture, top row first.
struct Decoded {
  int width = 0;
  int height = 0;
  int bits_per_pixel = 0;  // 4 or 8 for a BMP, 0 for a JPEG
  std::vector<Rgb> pixels;
  Rgb at(int x, int y) const { return pixels[static_cast<std::size_t>(y) * width + x]; }
};

// The picture, or else what is wrong with the file.
struct DecodeResult {
  std::optional<Decoded> picture;
  std::string error;
};

// A BMP as the game ships them: BITMAPINFOHEADER, 4 or 8 bits per pixel with
// a palette, no compression, stored bottom-up. Anything else is an error.
DecodeResult decode_bmp(std::span<const unsigned char> file);

// A baseline JPEG; progressive or broken files are errors.
DecodeResult decode_jpeg(std::span<const unsigned char> file);

// Key-coloured pixels that cannot reach the picture's border through other
// key-coloured pixels (4-neighbourhood): they would punch holes into the figure.
int enclosed_key_pixels(const Decoded& picture, Rgb key);

// A BMP file of the kind decode_bmp reads, for building test cases.
std::vector<unsigned char> encode_bmp8(int width, int height, const std::vector<Rgb>& palette,
                                       const std::vector<std::uint8_t>& indices_top_down);

}  // namespace picture_test
