// The text cache is bounded by the bytes its textures take, not by how many texts it holds.
#include "frontend/sdl/text_cache.h"

#include <gtest/gtest.h>

#include <string>

#include "frontend/sdl/fonts.h"
#include "frontend/sdl/sdl_ptr.h"

namespace {

constexpr std::size_t kBudget = 1 << 20;

struct CacheOnSurface {
  desktop::SurfacePtr surface{SDL_CreateRGBSurfaceWithFormat(0, 64, 64, 32, SDL_PIXELFORMAT_ARGB8888)};
  desktop::RendererPtr renderer{SDL_CreateSoftwareRenderer(surface.get())};
  desktop::FontShelf fonts;
  desktop::TextCache texts{renderer.get(), fonts, kBudget};
  frontend::Face face = frontend::interface_face();
};

TEST(TextCache, TextsOfAHugeScaleGoOnceNoLongerDrawn) {
  CacheOnSurface c;
  ASSERT_TRUE(c.renderer);
  // One frame at a huge scale: each text alone is near the whole budget.
  for (const char* text : {"ХАРАКТЕРИСТИКИ", "Отчистить", "Обновить", "you are win"}) {
    ASSERT_TRUE(c.texts.get(text, c.face, 300).texture) << text;
  }
  const std::size_t huge = c.texts.bytes();
  ASSERT_GT(huge, 2 * kBudget);
  c.texts.end_frame();
  EXPECT_EQ(c.texts.bytes(), huge) << "the texts of the frame just drawn stay";

  // Back at a small scale: what the huge frame left goes.
  const SDL_Texture* small = c.texts.get("Назад", c.face, 12).texture;
  c.texts.end_frame();
  EXPECT_LE(c.texts.bytes(), kBudget);
  EXPECT_EQ(c.texts.get("Назад", c.face, 12).texture, small) << "the text still drawn is kept";
}

TEST(TextCache, ManySmallTextsWithinTheBudgetStay) {
  CacheOnSurface c;
  ASSERT_TRUE(c.renderer);
  for (int i = 0; i < 600; ++i) c.texts.get(std::to_string(i), c.face, 12);
  c.texts.end_frame();
  c.texts.get("0", c.face, 12);
  c.texts.end_frame();
  EXPECT_EQ(c.texts.size(), 600u);
  EXPECT_LE(c.texts.bytes(), kBudget);
}

}  // namespace
