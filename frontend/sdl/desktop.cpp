// The loop: ticks that fell due, then input, then a frame if it changed (one a refresh at most), then sleep.
#include "frontend/sdl/desktop.h"

#include <algorithm>
#include <limits>
#include <vector>

#include "frontend/damage.h"
#include "frontend/frame.h"
#include "frontend/sdl/events.h"
#include "frontend/sdl/replay.h"
#include "frontend/wake.h"

namespace desktop {
namespace {

// Called on the sharp pictures' worker thread: an event wakes the loop,
// which then draws the frame again with the new picture.
void wake_on_sharp_picture() {
  static const Uint32 type = SDL_RegisterEvents(1);
  if (type == static_cast<Uint32>(-1)) return;
  SDL_Event event{};
  event.type = type;
  SDL_PushEvent(&event);
}

}  // namespace

Desktop::Desktop(GameWindow& window, PictureCache& pictures, FontShelf& fonts, ui::Platform& platform)
    : window_(window),
      pictures_(pictures),
      fonts_(fonts),
      platform_(platform),
      texts_(window.renderer(), fonts),
      sharp_(window.renderer(), wake_on_sharp_picture),
      input_(platform, texts_) {
  update_view();
  SDL_DisplayMode mode;
  const int display = std::max(0, SDL_GetWindowDisplayIndex(SDL_RenderGetWindow(window.renderer())));
  if (SDL_GetCurrentDisplayMode(display, &mode) == 0 && mode.refresh_rate > 0) {
    refresh_ms_ = (1000 + mode.refresh_rate - 1) / mode.refresh_rate;
  }
  SDL_RendererInfo info{};
  software_ = SDL_GetRendererInfo(window.renderer(), &info) == 0 && (info.flags & SDL_RENDERER_SOFTWARE) != 0;
  // Keys are game keys, not typing.
  SDL_StopTextInput();
}

void Desktop::run() {
  run_until([this] { return platform_.quit_requested(); });
}

void Desktop::run_message_loop() {
  exposed_ = true;
  run_until([this] { return platform_.quit_requested() || !platform_.message_open(); });
}

void Desktop::handle(const SDL_Event& event) {
  if (event.type == SDL_WINDOWEVENT) {
    if (event.window.event == SDL_WINDOWEVENT_EXPOSED) exposed_ = true;
    if (event.window.event == SDL_WINDOWEVENT_SIZE_CHANGED) update_view();
  }
  const std::optional<frontend::InputEvent> input = input_event(event);
  if (input && input_.handle(*input, view_) == frontend::InputRouter::Request::ToggleFullscreen) {
    window_.toggle_fullscreen();
  }
}

void Desktop::update_view() {
  if (!window_.keep_within_limit()) return;
  const SDL_Point size = window_.output_size();
  if (size.x == view_.output_width() && size.y == view_.output_height()) return;
  const frontend::Viewport resized(size.x, size.y);
  // Texts are rendered at their pixel size, so a new scale needs new fonts.
  if (resized.num() * view_.den() != view_.num() * resized.den()) fonts_.clear();
  view_ = resized;
}

void Desktop::present_if_changed() {
  // An oversized window is not drawn until it is back within the limit.
  if (!window_.keep_within_limit()) return;
  update_view();
  const std::int64_t now = platform_.clock().now_ms();
  input_.refresh(now, view_);
  const ui::Screen* screen = platform_.active();
  window_.set_title(screen ? screen->caption() : "orbovarn");
  frontend::DrawList frame = frontend::build_frame(platform_, input_.overlay(), view_, texts_);
  held_ = false;
  if (frame == shown_ && !exposed_ && arrived_.empty()) return;
  // One frame a display refresh at most: a change that comes sooner waits for the next.
  if (presented_at_ >= 0 && now < presented_at_ + refresh_ms_) {
    held_ = true;
    return;
  }
  // A frame that did not reach the window (its pixels could not be had as
  // memory ran out) is drawn whole on the next wake.
  exposed_ = !draw(frame);
  shown_ = std::move(frame);
  arrived_.clear();
  presented_at_ = now;
}

bool Desktop::draw(const frontend::DrawList& frame) {
  SDL_Renderer* renderer = window_.renderer();
  // The software renderer draws into the window's own pixels, which keep the
  // last frame: only what changed since is drawn and sent to the display.
  if (software_ && !exposed_) {
    const std::vector<frontend::Rect> areas = frontend::damage(shown_, frame, texts_, arrived_);
    const frontend::Rect whole{0, 0, frame.width, frame.height};
    if (areas.empty()) return true;
    if (areas.size() > 1 || areas.front() != whole) {
      replay(frame, renderer, pictures_, texts_, &sharp_, areas);
      const bool drawn = SDL_RenderFlush(renderer) == 0;
      std::vector<SDL_Rect> rects;
      rects.reserve(areas.size());
      for (const frontend::Rect& a : areas) rects.push_back({a.x, a.y, a.w, a.h});
      SDL_UpdateWindowSurfaceRects(SDL_RenderGetWindow(renderer), rects.data(), static_cast<int>(rects.size()));
      return drawn;
    }
  }
  replay(frame, renderer, pictures_, texts_, &sharp_);
  const bool drawn = SDL_RenderFlush(renderer) == 0;
  SDL_RenderPresent(renderer);
  return drawn;
}

int Desktop::sleep_ms() const {
  const std::int64_t now = platform_.clock().now_ms();
  std::int64_t next = frontend::next_visible_change_ms(platform_, input_);
  const auto until = [&next](std::int64_t t) {
    if (t >= 0 && (next < 0 || t < next)) next = t;
  };
  if (held_) until(presented_at_ + refresh_ms_);
  // Those visible changes are shown once a refresh; the ticks in between are
  // delivered together on the wake that shows them.
  if (next >= 0 && presented_at_ >= 0) next = std::max(next, presented_at_ + refresh_ms_);
  // Ticks of hidden screens change nothing shown: they are caught up in
  // batches, often enough that a batch never looks like a stall.
  if (platform_.timers().next_due() >= 0) until(now + kHiddenTicksEveryMs);
  if (next < 0) return -1;
  // At least a millisecond, so nothing that stays due can turn the loop into a spin.
  return static_cast<int>(std::clamp<std::int64_t>(next - now, 1, std::numeric_limits<int>::max()));
}

void Desktop::run_until(const std::function<bool()>& done) {
  SDL_Event event;
  // The wait below is the one pump of the display connection a wake; the
  // first pass takes what came before the loop started.
  SDL_PumpEvents();
  while (!done()) {
    // Every tick that fell due while asleep goes before the input that woke us.
    platform_.timers().catch_up(done);
    while (!done() && SDL_PeepEvents(&event, 1, SDL_GETEVENT, SDL_FIRSTEVENT, SDL_LASTEVENT) == 1) handle(event);
    if (done()) break;
    const std::vector<const ui::ImageAsset*> finished = sharp_.take_finished();
    arrived_.insert(arrived_.end(), finished.begin(), finished.end());
    present_if_changed();
    const int wait = sleep_ms();
    // Leaves the event in the queue for the next pass, after the catch-up.
    if (wait < 0) {
      SDL_WaitEvent(nullptr);
    } else {
      SDL_WaitEventTimeout(nullptr, wait);
    }
  }
}

}  // namespace desktop
