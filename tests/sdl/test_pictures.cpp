// Writing BMP and JPEG files for the tests.
#include "tests/sdl/test_pictures.h"

#include <turbojpeg.h>

#include <stdexcept>

namespace desktop_test {
namespace {

void put16(std::vector<unsigned char>& out, std::uint32_t v) {
  out.push_back(v & 0xFF), out.push_back((v >> 8) & 0xFF);
}
void put32(std::vector<unsigned char>& out, std::uint32_t v) {
  put16(out, v & 0xFFFF), put16(out, v >> 16);
}

}  // namespace

std::vector<unsigned char> make_bmp(int width, int height, int bits, const std::vector<SDL_Color>& palette,
                                    const std::vector<std::uint8_t>& indices) {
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
  for (const SDL_Color& c : palette) out.push_back(c.b), out.push_back(c.g), out.push_back(c.r), out.push_back(0);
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

std::vector<unsigned char> make_jpeg(int width, int height, SDL_Color colour) {
  std::vector<unsigned char> rgb;
  for (int i = 0; i < width * height; ++i) rgb.push_back(colour.r), rgb.push_back(colour.g), rgb.push_back(colour.b);
  tjhandle tj = tjInitCompress();
  unsigned char* jpeg = nullptr;
  unsigned long size = 0;
  const int failed = tjCompress2(tj, rgb.data(), width, width * 3, height, TJPF_RGB, &jpeg, &size, TJSAMP_444, 100, 0);
  std::vector<unsigned char> out;
  if (!failed) out.assign(jpeg, jpeg + size);
  tjFree(jpeg);
  tjDestroy(tj);
  if (failed) throw std::runtime_error("test JPEG cannot be written");
  return out;
}

const ui::ImageAsset& TestPictures::keep(std::string_view name, ui::ImageFormat format, int width, int height,
                                         std::vector<unsigned char> bytes) {
  if (assets_.size() == kMaxPictures) throw std::length_error("too many test pictures");
  names_.emplace_back(name);
  files_.push_back(std::move(bytes));
  assets_.push_back({names_.back(), format, width, height, files_.back()});
  return assets_.back();
}

const ui::ImageAsset& TestPictures::framed_bmp(std::string_view name, int width, int height, int bits,
                                               SDL_Color colour, SDL_Color key) {
  std::vector<std::uint8_t> indices(static_cast<std::size_t>(width) * height, 1);
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) {
      if (x == 0 || y == 0 || x == width - 1 || y == height - 1) indices[static_cast<std::size_t>(y) * width + x] = 0;
    }
  }
  return keep(name, bits == 4 ? ui::ImageFormat::Bmp4 : ui::ImageFormat::Bmp8, width, height,
              make_bmp(width, height, bits, {key, colour}, indices));
}

const ui::ImageAsset& TestPictures::jpeg(std::string_view name, int width, int height, SDL_Color colour) {
  return keep(name, ui::ImageFormat::Jpeg, width, height, make_jpeg(width, height, colour));
}

const ui::ImageAsset& TestPictures::raw(std::string_view name, ui::ImageFormat format, int width, int height,
                                        std::vector<unsigned char> bytes) {
  return keep(name, format, width, height, std::move(bytes));
}

const ui::ImageAsset* TestPictures::find(std::string_view name) const {
  for (const ui::ImageAsset& a : assets_) {
    if (a.name == name) return &a;
  }
  return nullptr;
}

}  // namespace desktop_test
