// PNG decoding: every kind of PNG comes out as premultiplied RGBA, and broken files say why.
#include "assets/hires/png_pixels.h"

#include <gtest/gtest.h>
#include <png.h>

#include <array>
#include <vector>

namespace {

// A small PNG written by libpng from `pixels` laid out in `format`.
std::vector<unsigned char> png_of(int width, int height, png_uint_32 format, const std::vector<std::uint8_t>& pixels,
                                  bool sixteen_bits = false) {
  png_image image{};
  image.version = PNG_IMAGE_VERSION;
  image.width = width, image.height = height, image.format = format;
  png_alloc_size_t size = 0;
  EXPECT_TRUE(png_image_write_get_memory_size(image, size, sixteen_bits, pixels.data(), 0, nullptr));
  std::vector<unsigned char> out(size);
  EXPECT_TRUE(png_image_write_to_memory(&image, out.data(), &size, sixteen_bits, pixels.data(), 0, nullptr));
  out.resize(size);
  return out;
}

using Pixel = std::array<int, 4>;

Pixel pixel(const hires::RgbaImage& image, int x, int y) {
  const std::uint8_t* p = image.at(x, y);
  return {p[0], p[1], p[2], p[3]};
}

struct Kind {
  const char* name;
  png_uint_32 format;
  std::vector<std::uint8_t> pixels;  // two pixels, in `format`
  Pixel first, second;               // what they decode to
};

TEST(PngPixels, EveryKindDecodesToPremultipliedRgba) {
  const Kind kinds[] = {
      // Half-covered orange keeps its hue at half strength; a hidden colour is dropped.
      {"rgba", PNG_FORMAT_RGBA, {255, 128, 0, 128, 200, 100, 50, 0}, {128, 64, 0, 128}, {0, 0, 0, 0}},
      {"rgba opaque", PNG_FORMAT_RGBA, {10, 20, 30, 255, 255, 255, 255, 255}, {10, 20, 30, 255},
       {255, 255, 255, 255}},
      {"rgb", PNG_FORMAT_RGB, {10, 20, 30, 250, 0, 5}, {10, 20, 30, 255}, {250, 0, 5, 255}},
      {"bgra", PNG_FORMAT_BGRA, {0, 0, 255, 51, 9, 9, 9, 255}, {51, 0, 0, 51}, {9, 9, 9, 255}},
      {"grey", PNG_FORMAT_GRAY, {0, 200}, {0, 0, 0, 255}, {200, 200, 200, 255}},
      {"grey with alpha", PNG_FORMAT_GA, {255, 64, 100, 255}, {64, 64, 64, 64}, {100, 100, 100, 255}},
  };
  for (const Kind& k : kinds) {
    SCOPED_TRACE(k.name);
    const hires::DecodedPng decoded = hires::decode_png(png_of(2, 1, k.format, k.pixels));
    ASSERT_EQ(decoded.error, "");
    ASSERT_EQ(decoded.image.width, 2);
    ASSERT_EQ(decoded.image.height, 1);
    EXPECT_EQ(pixel(decoded.image, 0, 0), k.first);
    EXPECT_EQ(pixel(decoded.image, 1, 0), k.second);
  }
}

TEST(PngPixels, RowsKeepTheirOrder) {
  // A 1 x 3 column, top to bottom red, green, blue.
  const auto png = png_of(1, 3, PNG_FORMAT_RGB, {255, 0, 0, 0, 255, 0, 0, 0, 255});
  const hires::RgbaImage image = hires::decode_png(png).image;
  ASSERT_EQ(image.height, 3);
  EXPECT_EQ(pixel(image, 0, 0), (Pixel{255, 0, 0, 255}));
  EXPECT_EQ(pixel(image, 0, 2), (Pixel{0, 0, 255, 255}));
}

TEST(PngPixels, BrokenFilesSayWhyAndGiveNoPixels) {
  const auto good = png_of(4, 4, PNG_FORMAT_RGBA, std::vector<std::uint8_t>(64, 200));
  const std::vector<unsigned char> cases[] = {
      {},
      {'B', 'M', 0, 0, 0, 0},
      std::vector<unsigned char>(good.begin(), good.begin() + 33),       // the header alone
      std::vector<unsigned char>(good.begin(), good.end() - 30),        // pixel data cut short
  };
  for (const auto& bytes : cases) {
    SCOPED_TRACE(bytes.size());
    const hires::DecodedPng decoded = hires::decode_png(bytes);
    EXPECT_NE(decoded.error, "");
    EXPECT_EQ(decoded.image.width, 0);
    EXPECT_TRUE(decoded.image.bytes.empty());
  }
}

}  // namespace
