// Decoding pictures: every picture of the game, the colour key, and broken pictures failing cleanly.
#include <gtest/gtest.h>

#include "assets/catalog.h"
#include "frontend/sdl/picture_decoder.h"
#include "tests/sdl/offscreen.h"
#include "tests/sdl/stage.h"
#include "tests/support/bmp_file.h"

namespace desktop_test {
namespace {

std::vector<unsigned char> bmp(int width, int height, int bits, std::initializer_list<SDL_Color> palette,
                               const std::vector<std::uint8_t>& indices) {
  std::vector<ui::Color> colours;
  for (const SDL_Color& c : palette) colours.push_back(colour(c));
  return test_support::encode_bmp(width, height, bits, colours, indices);
}

TEST(Pictures, EveryPictureOfTheGameDecodesAtItsCatalogueSize) {
  auto surface = desktop::SurfacePtr(SDL_CreateRGBSurfaceWithFormat(0, 64, 64, 32, SDL_PIXELFORMAT_ARGB8888));
  desktop::RendererPtr renderer(SDL_CreateSoftwareRenderer(surface.get()));
  std::string error;
  auto cache = desktop::PictureCache::load(renderer.get(), assets::all(), error);
  ASSERT_NE(cache, nullptr) << error;
  ASSERT_FALSE(assets::all().empty());
  for (const ui::ImageAsset& a : assets::all()) {
    const desktop::PictureCache::Textures* t = cache->find(&a);
    ASSERT_NE(t, nullptr) << a.name;
    EXPECT_EQ(t->width, a.width) << a.name;
    EXPECT_EQ(t->height, a.height) << a.name;
    EXPECT_EQ(t->keyed != nullptr, a.format != ui::ImageFormat::Jpeg) << a.name << ": bitmaps get a keyed texture";
  }
}

TEST(Pictures, TheKeyColourIsTheBottomLeftPixels) {
  // Top-left red, bottom-left blue, the rest leaf green.
  std::vector<std::uint8_t> indices(16, 2);
  indices[0] = 0;
  indices[12] = 1;
  TestPictures pictures;
  const ui::ImageAsset& a = pictures.raw("corners", ui::ImageFormat::Bmp4, 4, 4,
                                         bmp(4, 4, 4, {kRed, kBlue, kLeaf}, indices));
  desktop::DecodedPicture d = desktop::decode_picture(a);
  ASSERT_TRUE(d.pixels) << d.error;
  const SDL_Color key = desktop::key_colour(d.pixels.get());
  EXPECT_EQ(colour(key), colour(kBlue));
  desktop::SurfacePtr keyed = desktop::keyed_copy(d.pixels.get(), key);
  auto alpha = [&](int x, int y) {
    Uint32 p = static_cast<const Uint32*>(keyed->pixels)[y * keyed->pitch / 4 + x];
    Uint8 r, g, b, al;
    SDL_GetRGBA(p, keyed->format, &r, &g, &b, &al);
    return al;
  };
  EXPECT_EQ(alpha(0, 3), 0) << "the bottom-left pixel is left out";
  EXPECT_EQ(alpha(0, 0), 255);
  EXPECT_EQ(alpha(2, 2), 255);
}

TEST(Pictures, ABrokenPictureFailsWithItsNameNeverACrash) {
  std::vector<unsigned char> jpeg = make_jpeg(16, 16, kRed);
  std::vector<unsigned char> cut(jpeg.begin(), jpeg.begin() + 20);
  const std::vector<std::uint8_t> pixels(16 * 16, 0);
  struct Case {
    const char* why;
    ui::ImageFormat format;
    int width, height;
    std::vector<unsigned char> bytes;
  };
  const Case cases[] = {
      {"cut short", ui::ImageFormat::Jpeg, 16, 16, cut},
      {"not a JPEG", ui::ImageFormat::Jpeg, 16, 16, std::vector<unsigned char>(100, 7)},
      {"empty", ui::ImageFormat::Jpeg, 16, 16, {}},
      {"other size", ui::ImageFormat::Jpeg, 32, 16, jpeg},
      {"8 bpp said to be 4", ui::ImageFormat::Bmp4, 16, 16, bmp(16, 16, 8, {kRed}, pixels)},
      {"bitmap of another size", ui::ImageFormat::Bmp8, 16, 17, bmp(16, 16, 8, {kRed}, pixels)},
      {"not a bitmap", ui::ImageFormat::Bmp8, 16, 16, jpeg},
  };
  for (const Case& c : cases) {
    TestPictures pictures;
    pictures.jpeg("fine", 8, 8, kLeaf);
    pictures.raw("broken", c.format, c.width, c.height, c.bytes);
    auto surface = desktop::SurfacePtr(SDL_CreateRGBSurfaceWithFormat(0, 8, 8, 32, SDL_PIXELFORMAT_ARGB8888));
    desktop::RendererPtr renderer(SDL_CreateSoftwareRenderer(surface.get()));
    std::string error;
    EXPECT_EQ(desktop::PictureCache::load(renderer.get(), pictures.all(), error), nullptr) << c.why;
    EXPECT_NE(error.find("picture broken"), std::string::npos) << c.why << ": " << error;
    EXPECT_EQ(error.find('\n'), std::string::npos) << "one line";
  }
}

}  // namespace
}  // namespace desktop_test
