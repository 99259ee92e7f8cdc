// Writing BMP files of the kind the game ships, for tests that need small pictures in memory.
#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "ui/color.h"

namespace test_support {

// A BMP file: BITMAPINFOHEADER, 4 or 8 bits per pixel with `palette`, no
// compression, rows stored bottom-up. `indices` are palette indices, top row
// first.
std::vector<unsigned char> encode_bmp(int width, int height, int bits, std::span<const ui::Color> palette,
                                      std::span<const std::uint8_t> indices);

}  // namespace test_support
