// The shipped pictures: each decodes with its stated format and size, bitmaps key only their background,
// and every picture the screens show comes from the catalogue.
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <set>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "assets/catalog.h"
#include "picture_decode.h"
#include "game_fixture.h"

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

TEST(Pictures, EveryCatalogueFileDecodesWithItsStatedFormatAndSize) {
  ASSERT_FALSE(assets::all().empty());
  for (const ui::ImageAsset& a : assets::all()) {
    SCOPED_TRACE(std::string(a.name) + " (" + format_name(a.format) + ")");
    ASSERT_FALSE(a.bytes.empty());
    if (a.format == ui::ImageFormat::Jpeg) {
      const auto jpeg = picture_test::decode_jpeg(a.bytes);
      ASSERT_TRUE(jpeg.picture) << jpeg.error;
      EXPECT_EQ(jpeg.picture->width, a.width);
      EXPECT_EQ(jpeg.picture->height, a.height);
    } else {
      const auto bmp = picture_test::decode_bmp(a.bytes);
      ASSERT_TRUE(bmp.picture) << bmp.error;
      EXPECT_EQ(bmp.picture->width, a.width);
      EXPECT_EQ(bmp.picture->height, a.height);
      EXPECT_EQ(bmp.picture->bits_per_pixel, a.format == ui::ImageFormat::Bmp4 ? 4 : 8);
    }
  }
}

// Every bitmap is drawn with its bottom-left colour as the key somewhere, so
// that colour must be background only: a key pixel inside the figure would
// show as a hole, and a picture of nothing but key would show nothing.
TEST(Pictures, EveryBitmapKeysOnlyItsBackground) {
  for (const ui::ImageAsset& a : assets::all()) {
    if (a.format == ui::ImageFormat::Jpeg) continue;
    SCOPED_TRACE(std::string(a.name));
    const auto bmp = picture_test::decode_bmp(a.bytes);
    ASSERT_TRUE(bmp.picture) << bmp.error;
    const picture_test::Decoded& p = *bmp.picture;
    const Rgb key = p.at(0, p.height - 1);
    EXPECT_EQ(picture_test::enclosed_key_pixels(p, key), 0);
    std::size_t figure = 0;
    for (const Rgb& c : p.pixels) figure += !(c == key);
    EXPECT_GT(figure * 20, p.pixels.size()) << "the figure covers less than 5% of the picture";
  }
}

TEST(PictureChecks, FindKeyPixelsThatTheFigureEncloses) {
  const Rgb key{255, 0, 255}, ink{10, 10, 10};
  // A ring of ink round one key pixel in a 5 x 5 picture; index 0 is the key.
  std::vector<std::uint8_t> ring = {0, 0, 0, 0, 0,  //
                                    0, 1, 1, 1, 0,  //
                                    0, 1, 0, 1, 0,  //
                                    0, 1, 1, 1, 0,  //
                                    0, 0, 0, 0, 0};
  auto closed = picture_test::decode_bmp(picture_test::encode_bmp8(5, 5, {key, ink}, ring));
  ASSERT_TRUE(closed.picture) << closed.error;
  EXPECT_EQ(closed.picture->at(0, 4), key);
  EXPECT_EQ(picture_test::enclosed_key_pixels(*closed.picture, key), 1);

  ring[2 * 5 + 3] = 0;  // open the ring to the right
  auto open = picture_test::decode_bmp(picture_test::encode_bmp8(5, 5, {key, ink}, ring));
  ASSERT_TRUE(open.picture) << open.error;
  EXPECT_EQ(picture_test::enclosed_key_pixels(*open.picture, key), 0);

  // A second palette entry with the key's colour is still the key.
  ring[2 * 5 + 3] = 1, ring[2 * 5 + 2] = 2;
  auto twin = picture_test::decode_bmp(picture_test::encode_bmp8(5, 5, {key, ink, key}, ring));
  ASSERT_TRUE(twin.picture) << twin.error;
  EXPECT_EQ(picture_test::enclosed_key_pixels(*twin.picture, key), 1);
}

TEST(PictureChecks, RejectBitmapsTheGameDoesNotShip) {
  const std::vector<unsigned char> good =
      picture_test::encode_bmp8(3, 2, {{1, 2, 3}, {4, 5, 6}}, {0, 1, 0, 1, 0, 1});
  ASSERT_TRUE(picture_test::decode_bmp(good).picture);

  // Each case breaks one field of an otherwise good file.
  auto set32 = [](std::vector<unsigned char>& f, std::size_t at, std::uint32_t v) {
    for (int i = 0; i < 4; ++i) f[at + i] = static_cast<unsigned char>(v >> (8 * i));
  };
  const std::pair<const char*, std::function<void(std::vector<unsigned char>&)>> cases[] = {
      {"RLE compression", [&](auto& f) { set32(f, 30, 1); }},
      {"top-down rows", [&](auto& f) { set32(f, 22, static_cast<std::uint32_t>(-2)); }},
      {"24 bits per pixel", [](auto& f) { f[28] = 24; }},
      {"older core header", [&](auto& f) { set32(f, 14, 12); }},
      {"index beyond the palette", [](auto& f) { f[62] = 7; }},
      {"wrong file size", [&](auto& f) { set32(f, 2, 1000); }},
      {"cut short", [](auto& f) { f.resize(f.size() - 3); }},
  };
  for (const auto& [what, breaks] : cases) {
    SCOPED_TRACE(what);
    std::vector<unsigned char> bad = good;
    breaks(bad);
    const auto result = picture_test::decode_bmp(bad);
    EXPECT_FALSE(result.picture);
    EXPECT_FALSE(result.error.empty());
  }
  EXPECT_FALSE(picture_test::decode_jpeg(good).picture);
}

// The layouts name pictures by catalogue name; whatever a screen shows must be
// one of the catalogue's own entries, with its checked bytes, and every
// catalogue picture has a place on some screen.
TEST(Pictures, TheScreensShowCataloguePicturesAndEveryOneOfThem) {
  GameFixture f;
  const auto all = assets::all();
  std::set<std::string_view> unused;
  for (const ui::ImageAsset& a : all) unused.insert(a.name);
  for (const auto& screen : f.ui.screens()) {
    for (const auto& c : screen->components()) {
      if (c->kind != ui::Kind::Picture || c->picture.empty()) continue;
      SCOPED_TRACE(screen->name() + "." + c->name);
      const ui::ImageAsset* asset = c->picture.asset();
      ASSERT_TRUE(asset >= all.data() && asset < all.data() + all.size());
      unused.erase(asset->name);
    }
  }
  EXPECT_TRUE(unused.empty()) << "no screen shows " << *unused.begin() << " (and " << unused.size() - 1 << " more)";
}

}  // namespace
