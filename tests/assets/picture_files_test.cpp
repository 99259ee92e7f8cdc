// The shipped picture files through the game's own decoder: each decodes with its stated format and size,
// bitmaps are plain ones, and they key only their background.
#include <gtest/gtest.h>

#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "assets/catalog.h"
#include "assets/motion_frames.h"
#include "frontend/sdl/picture_decoder.h"
#include "key_check.h"
#include "tests/support/bmp_file.h"

namespace {

using picture_test::Rgb;

std::string format_name(ui::ImageFormat f) {
  switch (f) {
    case ui::ImageFormat::Bmp4: return "bmp4";
    case ui::ImageFormat::Bmp8: return "bmp8";
    case ui::ImageFormat::Jpeg: return "jpeg";
  }
  return "?";
}

std::uint32_t field(std::span<const unsigned char> file, std::size_t at, int bytes) {
  std::uint32_t v = 0;
  for (int i = bytes - 1; i >= 0; --i) v = v << 8 | file[at + i];
  return v;
}

// The catalogue's pictures and the motion frames: the frontends draw both.
std::vector<ui::ImageAsset> every_picture() {
  std::vector<ui::ImageAsset> every(assets::all().begin(), assets::all().end());
  every.insert(every.end(), assets::motion_frames().begin(), assets::motion_frames().end());
  return every;
}

Rgb key_of(SDL_Surface* argb) {
  const SDL_Color c = desktop::key_colour(argb);
  return {c.r, c.g, c.b};
}

TEST(Pictures, EveryCatalogueFileDecodesWithItsStatedFormatAndSize) {
  ASSERT_FALSE(assets::all().empty());
  ASSERT_FALSE(assets::motion_frames().empty());
  for (const ui::ImageAsset& a : every_picture()) {
    SCOPED_TRACE(std::string(a.name) + " (" + format_name(a.format) + ")");
    ASSERT_FALSE(a.bytes.empty());
    // The decoder itself refuses a bitmap whose bit depth is not the stated one.
    const desktop::DecodedPicture d = desktop::decode_picture(a);
    ASSERT_TRUE(d.pixels) << d.error;
    EXPECT_EQ(d.pixels->w, a.width);
    EXPECT_EQ(d.pixels->h, a.height);
    if (a.format == ui::ImageFormat::Jpeg) continue;
    // Plain bitmaps, which any decoder reads: the info header, rows stored
    // bottom-up, no compression, and the file size the header states.
    ASSERT_GE(a.bytes.size(), 54u);
    EXPECT_EQ(field(a.bytes, 2, 4), a.bytes.size()) << "file size";
    EXPECT_EQ(field(a.bytes, 14, 4), 40u) << "header size";
    EXPECT_EQ(field(a.bytes, 22, 4), static_cast<std::uint32_t>(a.height)) << "rows bottom-up";
    EXPECT_EQ(field(a.bytes, 30, 4), 0u) << "compression";
  }
}

// Every bitmap is drawn with its bottom-left colour as the key somewhere, so
// that colour must be background only: a key pixel inside the figure would
// show as a hole, and a picture of nothing but key would show nothing.
TEST(Pictures, EveryBitmapKeysOnlyItsBackground) {
  for (const ui::ImageAsset& a : every_picture()) {
    if (a.format == ui::ImageFormat::Jpeg) continue;
    SCOPED_TRACE(std::string(a.name));
    const desktop::DecodedPicture d = desktop::decode_picture(a);
    ASSERT_TRUE(d.pixels) << d.error;
    const picture_test::Pixels p = picture_test::pixels_of(d.pixels.get());
    const Rgb key = key_of(d.pixels.get());
    EXPECT_EQ(picture_test::enclosed_key_pixels(p, key), 0);
    std::size_t figure = 0;
    for (const Rgb& c : p.colours) figure += !(c == key);
    EXPECT_GT(figure * 20, p.colours.size()) << "the figure covers less than 5% of the picture";
  }
}

TEST(PictureChecks, FindKeyPixelsThatTheFigureEncloses) {
  const Rgb key{255, 0, 255}, ink{10, 10, 10};
  auto decoded = [](const std::vector<Rgb>& palette, const std::vector<std::uint8_t>& indices) {
    const std::vector<unsigned char> file = test_support::encode_bmp(5, 5, 8, palette, indices);
    const desktop::DecodedPicture d = desktop::decode_picture({"ring", ui::ImageFormat::Bmp8, 5, 5, file});
    EXPECT_TRUE(d.pixels) << d.error;
    return d.pixels ? picture_test::pixels_of(d.pixels.get()) : picture_test::Pixels{};
  };
  // A ring of ink round one key pixel in a 5 x 5 picture; index 0 is the key.
  std::vector<std::uint8_t> ring = {0, 0, 0, 0, 0,  //
                                    0, 1, 1, 1, 0,  //
                                    0, 1, 0, 1, 0,  //
                                    0, 1, 1, 1, 0,  //
                                    0, 0, 0, 0, 0};
  const picture_test::Pixels closed = decoded({key, ink}, ring);
  ASSERT_EQ(closed.colours.size(), 25u);
  EXPECT_EQ(closed.at(0, 4), key);
  EXPECT_EQ(picture_test::enclosed_key_pixels(closed, key), 1);

  ring[2 * 5 + 3] = 0;  // open the ring to the right
  EXPECT_EQ(picture_test::enclosed_key_pixels(decoded({key, ink}, ring), key), 0);

  // A second palette entry with the key's colour is still the key.
  ring[2 * 5 + 3] = 1, ring[2 * 5 + 2] = 2;
  EXPECT_EQ(picture_test::enclosed_key_pixels(decoded({key, ink, key}, ring), key), 1);
}

}  // namespace
