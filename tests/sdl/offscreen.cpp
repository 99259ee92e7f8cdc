// The software-rendered test canvas, and SDL_ttf started once for the whole test program.
#include "tests/sdl/offscreen.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <stdexcept>
#include <string>

#include "frontend/frame.h"
#include "frontend/sdl/replay.h"

namespace desktop_test {
namespace {

class FontLibrary : public ::testing::Environment {
 public:
  void SetUp() override { ASSERT_EQ(TTF_Init(), 0) << TTF_GetError(); }
  void TearDown() override { TTF_Quit(); }
};
[[maybe_unused]] ::testing::Environment* const kFontLibrary = ::testing::AddGlobalTestEnvironment(new FontLibrary);

}  // namespace

Offscreen::Offscreen(int width, int height, std::span<const ui::ImageAsset> pictures)
    : surface_(SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888)),
      renderer_(surface_ ? SDL_CreateSoftwareRenderer(surface_.get()) : nullptr),
      texts_(renderer_.get(), fonts_) {
  if (!renderer_) throw std::runtime_error(std::string("no software renderer: ") + SDL_GetError());
  std::string error;
  pictures_ = desktop::PictureCache::load(renderer_.get(), pictures, error);
  if (!pictures_) throw std::runtime_error(error);
}

frontend::DrawList Offscreen::draw(const ui::Platform& platform, const frontend::Overlay& overlay) {
  frontend::DrawList list = frontend::build_frame(platform, overlay, view(), texts_);
  replay(list);
  return list;
}

void Offscreen::replay(const frontend::DrawList& list, std::span<const frontend::Rect> areas) {
  desktop::replay(list, renderer_.get(), *pictures_, texts_, nullptr, areas);
  SDL_RenderFlush(renderer_.get());
}

bool Offscreen::same_pixels(const Offscreen& other) const {
  const SDL_Surface& a = *surface_;
  const SDL_Surface& b = *other.surface_;
  if (a.w != b.w || a.h != b.h) return false;
  for (int y = 0; y < a.h; ++y) {
    const auto* row_a = static_cast<const unsigned char*>(a.pixels) + std::ptrdiff_t{y} * a.pitch;
    const auto* row_b = static_cast<const unsigned char*>(b.pixels) + std::ptrdiff_t{y} * b.pitch;
    if (std::memcmp(row_a, row_b, std::size_t{static_cast<unsigned>(a.w)} * 4) != 0) return false;
  }
  return true;
}

ui::Color Offscreen::pixel(int px, int py) const {
  const auto* row = static_cast<const unsigned char*>(surface_->pixels) + std::ptrdiff_t{py} * surface_->pitch;
  Uint32 value = 0;
  std::memcpy(&value, row + std::ptrdiff_t{px} * 4, 4);
  ui::Color c;
  SDL_GetRGB(value, surface_->format, &c.r, &c.g, &c.b);
  return c;
}

ui::Color Offscreen::at(int x, int y) const {
  const frontend::Viewport v = view();
  return pixel(v.x_px(x), v.y_px(y));
}

bool near(ui::Color a, ui::Color b, int tolerance) {
  return std::abs(a.r - b.r) <= tolerance && std::abs(a.g - b.g) <= tolerance && std::abs(a.b - b.b) <= tolerance;
}

}  // namespace desktop_test
