// Memory running out while pictures are drawn: the picture falls back to its own pixels with one line, and the game goes on.
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <cstring>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "assets/catalog.h"
#include "frontend/draw_list.h"
#include "frontend/sdl/fonts.h"
#include "frontend/sdl/picture_cache.h"
#include "frontend/sdl/replay.h"
#include "frontend/sdl/sharp_pictures.h"
#include "frontend/sdl/text_cache.h"
#include "tests/support/failing_allocator.h"

namespace {

// Past any allocation a frame makes of its own, short of a resized picture.
constexpr std::size_t kLarge = std::size_t{1} << 20;

class Environment : public ::testing::Environment {
 public:
  void SetUp() override { failing_allocator::install_for_sdl(); }
};
[[maybe_unused]] ::testing::Environment* const kEnvironment = ::testing::AddGlobalTestEnvironment(new Environment);

// A window drawn by SDL's software renderer, its pictures made when first drawn as in the game.
class Canvas {
 public:
  Canvas(int width, int height)
      : surface_(SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888)),
        renderer_(SDL_CreateSoftwareRenderer(surface_.get())),
        pictures_(desktop::PictureCache::open_lazily(renderer_.get(), assets::all())) {}

  // A frame of one picture over a grey ground, replayed as the desktop does.
  void show(const ui::ImageAsset& asset, const frontend::Rect& at, desktop::SharpPictures* sharp) {
    frontend::DrawList list{surface_->w, surface_->h, std::vector<frontend::DrawCommand>(2)};
    list.commands[0].op = frontend::Op::Clear, list.commands[0].colour = {90, 90, 90};
    list.commands[1].op = frontend::Op::Picture, list.commands[1].rect = at, list.commands[1].picture = &asset;
    list.commands[1].keyed = true;
    desktop::replay(list, renderer_.get(), *pictures_, texts_, sharp);
    SDL_RenderFlush(renderer_.get());
  }
  bool same_pixels(const Canvas& other) const {
    return std::memcmp(surface_->pixels, other.surface_->pixels, std::size_t(surface_->pitch) * surface_->h) == 0;
  }
  Uint32 pixel(int x, int y) const { return static_cast<const Uint32*>(surface_->pixels)[y * surface_->pitch / 4 + x]; }
  SDL_Renderer* renderer() const { return renderer_.get(); }

 private:
  desktop::SurfacePtr surface_;
  desktop::RendererPtr renderer_;
  std::unique_ptr<desktop::PictureCache> pictures_;
  desktop::FontShelf fonts_;
  desktop::TextCache texts_{renderer_.get(), fonts_};
};

// Shows `asset` until the worker has nothing more on its way; the pictures it finished with (those
// made ready to draw also in `made`).
std::vector<const ui::ImageAsset*> show_until_settled(Canvas& canvas, desktop::SharpPictures& sharp,
                                                      const ui::ImageAsset& asset, const frontend::Rect& at,
                                                      std::vector<const ui::ImageAsset*>* made = nullptr) {
  std::vector<const ui::ImageAsset*> finished;
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(30);
  canvas.show(asset, at, &sharp);
  while (sharp.awaited(asset) && std::chrono::steady_clock::now() < deadline) {
    std::this_thread::sleep_for(std::chrono::milliseconds(2));
    for (const ui::ImageAsset* a : sharp.take_finished(made)) finished.push_back(a);
  }
  canvas.show(asset, at, &sharp);
  return finished;
}

TEST(OutOfMemory, AWorkerThatRunsOutLeavesTheBackgroundToItsOwnPixels) {
  const ui::ImageAsset& hall = *assets::find("hall_background");
  // 1.075 times the picture's size: from its 3200 x 2400 version, on the worker.
  const frontend::Rect at{0, 0, 1720, 1290};
  Canvas canvas(1280, 800), plain(1280, 800);
  plain.show(hall, at, nullptr);
  std::atomic<int> ready{0};
  desktop::SharpPictures sharp(canvas.renderer(), [&ready] { ready.fetch_add(1); });
  testing::internal::CaptureStderr();
  std::vector<const ui::ImageAsset*> finished, made;
  {
    failing_allocator::Scope out_of_memory(kLarge, failing_allocator::Threads::Others);
    finished = show_until_settled(canvas, sharp, hall, at, &made);
  }
  const std::string said = testing::internal::GetCapturedStderr();
  EXPECT_EQ(finished, std::vector<const ui::ImageAsset*>{&hall}) << "the frame is to be drawn again";
  EXPECT_TRUE(made.empty()) << "not made: what stands in for it is still needed";
  EXPECT_EQ(ready.load(), 1);
  EXPECT_TRUE(canvas.same_pixels(plain)) << "drawn as without its sharper version";
  EXPECT_EQ(said, "orbovarn: picture hall_background is drawn without its sharper version: Out of memory\n");

  // With memory back, the same size is not tried again, and nothing more is said...
  testing::internal::CaptureStderr();
  canvas.show(hall, at, &sharp);
  EXPECT_FALSE(sharp.awaited(hall));
  EXPECT_TRUE(canvas.same_pixels(plain));
  // ...while a new size (the window made larger) is.
  Canvas larger(1600, 1000), larger_plain(1600, 1000);
  desktop::SharpPictures again(larger.renderer(), [] {});
  const frontend::Rect larger_at{0, 0, 2150, 1612};
  larger_plain.show(hall, larger_at, nullptr);
  EXPECT_EQ(show_until_settled(larger, again, hall, larger_at, &made), std::vector<const ui::ImageAsset*>{&hall});
  EXPECT_EQ(made, std::vector<const ui::ImageAsset*>{&hall});
  EXPECT_FALSE(larger.same_pixels(larger_plain)) << "drawn from its sharper version";
  EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
}

TEST(OutOfMemory, ASpriteThatCannotBeResizedIsDrawnFromItsOwnPixelsAtOnce) {
  // Made on the frame's own thread, as every small picture is: running out
  // there ended the game.
  const ui::ImageAsset& troll = *assets::find("hero_troll");
  const frontend::Rect at{20, 20, 600, 600};
  Canvas canvas(700, 700), plain(700, 700), sharp_canvas(700, 700);
  plain.show(troll, at, nullptr);
  desktop::SharpPictures sharp(canvas.renderer());
  testing::internal::CaptureStderr();
  {
    failing_allocator::Scope out_of_memory(kLarge);
    EXPECT_NO_THROW(canvas.show(troll, at, &sharp));
    EXPECT_GE(failing_allocator::failed(), 1u);
  }
  EXPECT_EQ(testing::internal::GetCapturedStderr(),
            "orbovarn: picture hero_troll is drawn without its sharper version: Out of memory\n");
  EXPECT_TRUE(canvas.same_pixels(plain));
  // One pixel wider, with memory back: drawn sharp.
  desktop::SharpPictures fine(sharp_canvas.renderer());
  canvas.show(troll, {20, 20, 601, 600}, &sharp);
  sharp_canvas.show(troll, {20, 20, 601, 600}, &fine);
  EXPECT_TRUE(canvas.same_pixels(sharp_canvas));
}

}  // namespace
