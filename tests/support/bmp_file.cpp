// The BMP headers, palette and padded rows, little-endian.
#include "tests/support/bmp_file.h"

namespace test_support {
namespace {

void put16(std::vector<unsigned char>& out, std::uint32_t v) {
  out.push_back(v & 0xFF), out.push_back((v >> 8) & 0xFF);
}
void put32(std::vector<unsigned char>& out, std::uint32_t v) {
  put16(out, v & 0xFFFF), put16(out, v >> 16);
}

}  // namespace

std::vector<unsigned char> encode_bmp(int width, int height, int bits, std::span<const ui::Color> palette,
                                      std::span<const std::uint8_t> indices) {
  const int row_bytes = ((width * bits + 31) / 32) * 4;
  const int palette_bytes = static_cast<int>(palette.size()) * 4;
  const int offset = 14 + 40 + palette_bytes;
  std::vector<unsigned char> out;
  out.push_back('B'), out.push_back('M');
  put32(out, offset + row_bytes * height);
  put32(out, 0);
  put32(out, offset);
  put32(out, 40);
  put32(out, width);
  put32(out, height);  // positive: rows stored bottom-up
  put16(out, 1);
  put16(out, bits);
  put32(out, 0);  // no compression
  put32(out, row_bytes * height);
  put32(out, 2835), put32(out, 2835);
  put32(out, static_cast<std::uint32_t>(palette.size()));
  put32(out, 0);
  for (const ui::Color& c : palette) out.push_back(c.b), out.push_back(c.g), out.push_back(c.r), out.push_back(0);
  for (int y = height - 1; y >= 0; --y) {
    std::vector<unsigned char> row(row_bytes, 0);
    for (int x = 0; x < width; ++x) {
      const std::uint8_t i = indices[static_cast<std::size_t>(y) * width + x];
      if (bits == 8) {
        row[x] = i;
      } else {
        row[x / 2] |= x % 2 == 0 ? static_cast<unsigned char>(i << 4) : i;
      }
    }
    out.insert(out.end(), row.begin(), row.end());
  }
  return out;
}

}  // namespace test_support
