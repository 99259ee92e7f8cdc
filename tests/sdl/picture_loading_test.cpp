// Loading pictures for the game: a JPEG's colours in the textures' format, the cache filled lazily (a picture
// asked for before or after the worker has decoded it), a stretched picture scaled once.
#include <gtest/gtest.h>

#include <thread>

#include "assets/catalog.h"
#include "tests/sdl/test_pictures.h"
#include "frontend/sdl/picture_cache.h"
#include "frontend/sdl/picture_decoder.h"

namespace desktop_test {
namespace {

TEST(PictureLoading, AJpegDecodesToItsColoursFullyOpaque) {
  // Three different channels, so any swap of them shows.
  const SDL_Color plum{200, 40, 110, 255};
  TestPictures pictures;
  desktop::DecodedPicture d = desktop::decode_picture(pictures.jpeg("plum", 8, 8, plum));
  ASSERT_TRUE(d.pixels) << d.error;
  ASSERT_EQ(d.pixels->format->format, SDL_PIXELFORMAT_ARGB8888);
  SDL_Color got;
  const Uint32 pixel = static_cast<const Uint32*>(d.pixels->pixels)[3 * d.pixels->pitch / 4 + 5];
  SDL_GetRGBA(pixel, d.pixels->format, &got.r, &got.g, &got.b, &got.a);
  EXPECT_NEAR(got.r, plum.r, 3);
  EXPECT_NEAR(got.g, plum.g, 3);
  EXPECT_NEAR(got.b, plum.b, 3);
  EXPECT_EQ(got.a, 255);
}

TEST(PictureLoading, LazilyEveryPictureArrivesWhenAskedForEarlyOrLate) {
  auto surface = desktop::SurfacePtr(SDL_CreateRGBSurfaceWithFormat(0, 64, 64, 32, SDL_PIXELFORMAT_ARGB8888));
  desktop::RendererPtr renderer(SDL_CreateSoftwareRenderer(surface.get()));
  auto cache = desktop::PictureCache::open_lazily(renderer.get(), assets::all());
  const auto all = assets::all();
  ASSERT_GT(all.size(), 2u);
  const auto check = [&](const ui::ImageAsset& a) {
    const desktop::PictureCache::Textures* t = cache->find(&a);
    ASSERT_NE(t, nullptr) << a.name;
    EXPECT_EQ(t->width, a.width) << a.name;
    EXPECT_EQ(t->height, a.height) << a.name;
    EXPECT_EQ(t->keyed != nullptr, a.format != ui::ImageFormat::Jpeg) << a.name;
  };
  // The last picture first, before the worker can have reached it; then the
  // first, which the worker may be decoding right now.
  check(all.back());
  check(all.front());
  while (cache->upload_decoded()) std::this_thread::yield();
  for (const ui::ImageAsset& a : all) check(a);
  EXPECT_EQ(cache->find(nullptr), nullptr);
}

TEST(PictureLoading, AStretchedPictureIsScaledOnceForEachSize) {
  auto surface = desktop::SurfacePtr(SDL_CreateRGBSurfaceWithFormat(0, 64, 64, 32, SDL_PIXELFORMAT_ARGB8888));
  desktop::RendererPtr renderer(SDL_CreateSoftwareRenderer(surface.get()));
  TestPictures pictures;
  pictures.jpeg("plum", 8, 8, SDL_Color{200, 40, 110, 255});
  std::string error;
  auto cache = desktop::PictureCache::load(renderer.get(), pictures.all(), error);
  ASSERT_NE(cache, nullptr) << error;
  const desktop::PictureCache::Textures* textures = cache->find(&pictures.all()[0]);
  ASSERT_NE(textures, nullptr);
  SDL_Texture* original = textures->opaque.get();
  SDL_Texture* big = cache->scaled(original, 20, 30);
  ASSERT_NE(big, nullptr);
  int w = 0, h = 0;
  SDL_QueryTexture(big, nullptr, nullptr, &w, &h);
  EXPECT_EQ(w, 20);
  EXPECT_EQ(h, 30);
  EXPECT_EQ(cache->scaled(original, 20, 30), big) << "the next frame reuses it";
  SDL_Texture* other = cache->scaled(original, 10, 10);
  ASSERT_NE(other, nullptr);
  SDL_QueryTexture(other, nullptr, nullptr, &w, &h);
  EXPECT_EQ(w, 10);
}

}  // namespace
}  // namespace desktop_test
