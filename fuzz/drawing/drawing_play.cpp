// The desktop's drawing path under a failing allocator: frames after every event, what escapes and what is said.
#include "fuzz/drawing/drawing_play.h"

#include <SDL.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <exception>
#include <limits>
#include <memory>
#include <optional>
#include <string_view>
#include <thread>
#include <vector>

#include "assets/catalog.h"
#include "assets/motion_frames.h"
#include "facts/game_facts.h"
#include "frontend/cues.h"
#include "frontend/damage.h"
#include "frontend/feedback.h"
#include "frontend/frame.h"
#include "frontend/motion.h"
#include "frontend/sdl/fonts.h"
#include "frontend/sdl/picture_cache.h"
#include "frontend/sdl/replay.h"
#include "frontend/sdl/sdl_ptr.h"
#include "frontend/sdl/sharp_pictures.h"
#include "frontend/sdl/text_cache.h"
#include "fuzz/event_play.h"
#include "tests/support/failing_allocator.h"

namespace fuzz {
namespace {

// From the game's own size to about twice it: every picture at 1x, and from
// its 2x and 3x versions, on the worker for the backgrounds.
constexpr SDL_Point kSizes[] = {{1024, 744}, {1280, 800}, {1600, 1000}, {2100, 1500}};

constexpr std::uint64_t kNever = std::numeric_limits<std::uint64_t>::max();

// What the drawing code writes to stderr while it runs.
class Said {
 public:
  Said() : file_(open_memstream(&text_, &size_)) {
    if (file_) std::swap(stderr, file_);
  }
  ~Said() {
    if (file_) std::swap(stderr, file_);
    if (file_) std::fclose(file_);
    std::free(text_);
  }
  std::string_view text() {
    if (file_) std::fflush(stderr);
    return {text_ ? text_ : "", size_};
  }

 private:
  char* text_ = nullptr;
  std::size_t size_ = 0;
  std::FILE* file_;
};

// The desktop's window and caches, drawn into memory.
class Screen {
 public:
  explicit Screen(SDL_Point size)
      : surface_(SDL_CreateRGBSurfaceWithFormat(0, size.x, size.y, 32, SDL_PIXELFORMAT_ARGB8888)),
        renderer_(surface_ ? SDL_CreateSoftwareRenderer(surface_.get()) : nullptr),
        view_(size.x, size.y) {
    if (!renderer_) return;
    pictures_ = desktop::PictureCache::open_lazily(renderer_.get(), assets::all());
    pictures_->know(assets::motion_frames());
    texts_ = std::make_unique<desktop::TextCache>(renderer_.get(), fonts_);
    sharp_ = std::make_unique<desktop::SharpPictures>(renderer_.get(), [this] { made_.fetch_add(1); });
  }
  ~Screen() {
    // Textures before the renderer that made them.
    sharp_.reset();
    texts_.reset();
    pictures_.reset();
    fonts_.clear();
  }
  bool ok() const { return sharp_ != nullptr; }

  // One frame of the game, its sprites walking and falling, with its
  // feedback, as the loop presents it to a backend that keeps its pixels;
  // then every sharper version it asked for is waited for.
  void draw(ui::Platform& platform, frontend::CueSource& cues, frontend::Feedback& feedback) {
    motion_.observe(platform.active(), platform.clock().now_ms());
    feedback.set_motion(&motion_);
    cues.observe();
    feedback.update(platform.clock().now_ms());
    frontend::Overlay overlay;
    overlay.sprites = &motion_;
    overlay.feedback = &feedback;
    frontend::DrawList frame = frontend::build_frame(platform, overlay, view_, *texts_);
    if (frame == shown_ && ready_.empty()) return;
    std::vector<frontend::Rect> changed;
    if (!shown_.commands.empty()) {
      changed = frontend::damage(shown_, frame, *texts_, ready_);
      if (changed.size() == 1 && changed.front() == frontend::Rect{0, 0, frame.width, frame.height}) changed.clear();
    }
    desktop::replay(frame, renderer_.get(), *pictures_, *texts_, sharp_.get(), changed);
    SDL_RenderFlush(renderer_.get());
    shown_ = std::move(frame);
    ready_.clear();
    // The worker's allocations come here, while this thread makes none.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(60);
    while (made_.load() < sharp_->awaited_count() && std::chrono::steady_clock::now() < deadline) {
      std::this_thread::sleep_for(std::chrono::microseconds(200));
    }
    ready_ = sharp_->take_finished();
    made_ = 0;
  }

 private:
  desktop::SurfacePtr surface_;
  desktop::RendererPtr renderer_;
  frontend::Viewport view_;
  desktop::FontShelf fonts_;
  std::unique_ptr<desktop::PictureCache> pictures_;
  std::unique_ptr<desktop::TextCache> texts_;
  std::unique_ptr<desktop::SharpPictures> sharp_;
  frontend::Motion motion_{frontend::MotionFrames(assets::motion_frames()), false};
  std::atomic<std::size_t> made_{0};
  frontend::DrawList shown_;
  std::vector<const ui::ImageAsset*> ready_;
};

}  // namespace

DrawnPlay play_drawn(std::span<const std::uint8_t> input) {
  DrawnPlay out;
  if (input.size() < 3) return out;
  std::uint64_t fail_at = input[0] | std::uint64_t{input[1]} << 8;
  Screen screen(kSizes[input[2] % std::size(kSizes)]);
  if (!screen.ok()) {
    out.broken = "no software renderer: " + std::string(SDL_GetError());
    return out;
  }
  int lines = 0;
  std::unique_ptr<frontend::GameFacts> facts;
  std::unique_ptr<frontend::CueSource> cues;
  std::unique_ptr<frontend::Feedback> feedback;
  // Draws the frame as it is now; false once a failure has ended the game.
  const auto frame = [&](ui::Platform& platform) {
    std::string said;
    {
      Said capture;
      if (fail_at != kNever) failing_allocator::fail_at_count(fail_at);
      try {
        screen.draw(platform, *cues, *feedback);
      } catch (const std::exception& e) {
        // What the game's main() says as it ends with status 1.
        std::fprintf(stderr, "orbovarn: %s\n", e.what());
        out.ended = true;
      } catch (...) {
        std::fprintf(stderr, "orbovarn: unknown failure\n");
        out.ended = true;
      }
      const std::uint64_t counted = failing_allocator::counted();
      out.failed = out.failed || failing_allocator::failed() > 0;
      failing_allocator::stop_failing();
      out.allocations += counted;
      fail_at = out.failed || fail_at == kNever ? kNever : fail_at - std::min(fail_at, counted);
      said = capture.text();
    }
    for (std::size_t at = 0; at < said.size();) {
      const std::size_t end = said.find('\n', at);
      const std::string_view line = std::string_view(said).substr(at, end - at);
      if (!line.starts_with("orbovarn: ") && out.broken.empty()) out.broken = "a line not the game's: " + std::string(line);
      ++lines;
      at = end == std::string::npos ? said.size() : end + 1;
    }
    if (lines > 1 && out.broken.empty()) out.broken = "more than one line for one failure: " + said;
    return !out.ended;
  };
  EventReader reader(input.subspan(3));
  EventPlay* play = nullptr;
  EventPlay game([&]() -> std::optional<Event> {
    if (!out.broken.empty() || !frame(play->platform())) return std::nullopt;
    return reader.next();
  });
  play = &game;
  facts = std::make_unique<frontend::GameFacts>(facts::of(game.game()));
  cues = std::make_unique<frontend::CueSource>(game.platform(), *facts);
  feedback = std::make_unique<frontend::Feedback>(*facts, frontend::Feedback::Options{});
  cues->add_listener(feedback.get());
  game.play();
  return out;
}

}  // namespace fuzz
