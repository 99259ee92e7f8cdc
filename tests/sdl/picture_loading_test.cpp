// Loading pictures for the game: a JPEG's colours in the textures' format, the cache filled when pictures are
// drawn and emptied of those not drawn beyond its budget, a stretched picture scaled once, copied pixels handed
// back by whole pages.
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <memory>
#include <optional>
#include <tuple>
#include <vector>

#include "assets/catalog.h"
#include "tests/sdl/test_pictures.h"
#include "frontend/sdl/copied_pages.h"
#include "frontend/sdl/embedded_pages.h"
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

TEST(PictureLoading, LazilyEveryPictureIsMadeWhenFirstAskedFor) {
  auto surface = desktop::SurfacePtr(SDL_CreateRGBSurfaceWithFormat(0, 64, 64, 32, SDL_PIXELFORMAT_ARGB8888));
  desktop::RendererPtr renderer(SDL_CreateSoftwareRenderer(surface.get()));
  auto cache = desktop::PictureCache::open_lazily(renderer.get(), assets::all());
  EXPECT_EQ(cache->held_bytes(), 0u) << "nothing is decoded before it is drawn";
  for (const ui::ImageAsset& a : assets::all()) {
    const desktop::PictureCache::Textures* t = cache->find(&a);
    ASSERT_NE(t, nullptr) << a.name;
    EXPECT_EQ(t->width, a.width) << a.name;
    EXPECT_EQ(t->height, a.height) << a.name;
    EXPECT_EQ(t->keyed != nullptr, a.format != ui::ImageFormat::Jpeg) << a.name;
  }
  EXPECT_EQ(cache->find(nullptr), nullptr);
  const ui::ImageAsset elsewhere{};
  EXPECT_EQ(cache->find(&elsewhere), nullptr) << "a picture the cache was not opened with";
}

// Three 8 x 8 photos: 256 bytes of texture each.
struct BudgetFixture {
  desktop::SurfacePtr surface{SDL_CreateRGBSurfaceWithFormat(0, 64, 64, 32, SDL_PIXELFORMAT_ARGB8888)};
  desktop::RendererPtr renderer{SDL_CreateSoftwareRenderer(surface.get())};
  TestPictures pictures;
  BudgetFixture() {
    for (const char* name : {"a", "b", "c"}) pictures.jpeg(name, 8, 8, SDL_Color{200, 40, 110, 255});
  }
  const ui::ImageAsset* at(int i) { return &pictures.all()[static_cast<std::size_t>(i)]; }
};

TEST(PictureLoading, PicturesNotDrawnAreLetGoLeastRecentFirstOnlyPastTheBudget) {
  BudgetFixture f;
  // Room for two pictures.
  auto cache = desktop::PictureCache::open_lazily(f.renderer.get(), f.pictures.all(), 512);
  SDL_Texture* a = cache->find(f.at(0))->opaque.get();
  cache->end_frame();
  cache->find(f.at(1));
  cache->end_frame();
  EXPECT_EQ(cache->held_bytes(), 512u) << "within the budget nothing goes";
  // The third picture is drawn while the first is kept by a frame drawn in
  // pieces: the second, least recently drawn, goes.
  cache->find(f.at(2));
  cache->keep(f.at(0));
  cache->end_frame();
  EXPECT_EQ(cache->held_bytes(), 512u);
  EXPECT_EQ(cache->find(f.at(0))->opaque.get(), a) << "kept, not made again";
  // A frame that draws all three keeps all three, over the budget.
  ASSERT_NE(cache->find(f.at(1)), nullptr) << "a picture let go is made again when drawn";
  ASSERT_NE(cache->find(f.at(2)), nullptr);
  cache->end_frame();
  EXPECT_EQ(cache->held_bytes(), 768u);
}

TEST(PictureLoading, AStretchedCopyGoesWithItsPicture) {
  BudgetFixture f;
  auto cache = desktop::PictureCache::open_lazily(f.renderer.get(), f.pictures.all(), 0);
  SDL_Texture* a = cache->find(f.at(0))->opaque.get();
  ASSERT_NE(cache->scaled(a, 16, 16), nullptr);
  EXPECT_EQ(cache->held_bytes(), 256u + 1024u) << "the stretched copy counts";
  cache->end_frame();
  EXPECT_EQ(cache->held_bytes(), 256u + 1024u) << "drawn in the last frame";
  cache->end_frame();
  EXPECT_EQ(cache->held_bytes(), 0u) << "not drawn, over a budget of nothing: both go";
}

TEST(PictureLoading, APictureLetGoGoesAtOnceWithItsStretchedCopyAndIsMadeAgainWhenDrawn) {
  BudgetFixture f;
  // A budget with room for everything: only the letting go frees anything.
  auto cache = desktop::PictureCache::open_lazily(f.renderer.get(), f.pictures.all());
  SDL_Texture* a = cache->find(f.at(0))->opaque.get();
  ASSERT_NE(cache->scaled(a, 16, 16), nullptr);
  cache->find(f.at(1));
  cache->let_go(f.at(0));
  EXPECT_FALSE(cache->holds(f.at(0)));
  EXPECT_EQ(cache->held_bytes(), 256u) << "the picture and its stretched copy go, the other stays";
  cache->let_go(f.at(0));
  EXPECT_EQ(cache->held_bytes(), 256u) << "letting go of what is not held changes nothing";
  ASSERT_NE(cache->find(f.at(0)), nullptr);
  EXPECT_EQ(cache->held_bytes(), 512u);
}

#if defined(__linux__)
TEST(PictureLoading, CopiedPixelsHandBackOnlyThePagesWhollyInsideThem) {
  const std::size_t page = static_cast<std::size_t>(sysconf(_SC_PAGESIZE));
  std::vector<unsigned char> buffer(8 * page, 0xAB);
  // Starting and ending inside pages, so a partial page lies at either end.
  const std::size_t from = page + page / 3, to = 5 * page + page / 2;
  desktop::hand_back_copied({buffer.data() + from, to - from});
  const auto aligned = [&](std::size_t at) {
    return (reinterpret_cast<std::uintptr_t>(buffer.data()) + at) % page == 0;
  };
  std::size_t first_gone = from;
  while (!aligned(first_gone)) ++first_gone;
  std::size_t end_gone = to;
  while (!aligned(end_gone)) --end_gone;
  ASSERT_LT(first_gone, end_gone);
  for (std::size_t i = 0; i < buffer.size(); ++i) {
    const bool gone = i >= first_gone && i < end_gone;
    ASSERT_EQ(buffer[i], gone ? 0 : 0xAB) << "byte " << i << (gone ? " is in a page handed back" : " is not");
  }
  // Less than a page: nothing goes.
  std::fill(buffer.begin(), buffer.end(), 0xAB);
  desktop::hand_back_copied({buffer.data() + from, page - 1});
  EXPECT_EQ(std::count(buffer.begin(), buffer.end(), 0xAB), static_cast<std::ptrdiff_t>(buffer.size()));
}
#endif

TEST(PictureLoading, ABuiltInFileReadsTheSameAfterItsPagesAreHandedBack) {
  // The largest built-in files, and a small one sharing pages with its neighbours.
  for (const char* name : {"selection_background", "hall_background", "potion"}) {
    const ui::ImageAsset& a = *assets::find(name);
    const std::vector<unsigned char> before(a.bytes.begin(), a.bytes.end());
    desktop::release_embedded(a.bytes);
    EXPECT_TRUE(std::equal(before.begin(), before.end(), a.bytes.begin(), a.bytes.end())) << name;
    // Decoded again after that, it is still the whole picture.
    desktop::DecodedPicture d = desktop::decode_picture(a);
    EXPECT_TRUE(d.pixels) << d.error;
  }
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
