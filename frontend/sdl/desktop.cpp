// SDL's events as the loop's, sleeping on SDL's queue, and frames replayed whole or only where they changed.
#include "frontend/sdl/desktop.h"

#include <algorithm>
#include <string>
#include <vector>

#include "frontend/finger_reach.h"
#include "frontend/sdl/end_signals.h"
#include "frontend/sdl/replay.h"
#include "frontend/sdl/session.h"

namespace desktop {
namespace {

// The event the sharper pictures' worker sends when one is ready.
Uint32 picture_ready_event() {
  static const Uint32 type = SDL_RegisterEvents(1);
  return type;
}

// Called on the sharper pictures' worker thread: an event wakes the loop,
// which then draws the frame again with the new picture.
void wake_on_sharp_picture() {
  if (picture_ready_event() == static_cast<Uint32>(-1)) return;
  SDL_Event event{};
  event.type = picture_ready_event();
  SDL_PushEvent(&event);
}

}  // namespace

Desktop::Desktop(GameWindow& window, PictureCache& pictures, FontShelf& fonts, frontend::SoundOutput* speakers)
    : window_(window),
      pictures_(pictures),
      fonts_(fonts),
      speakers_(speakers),
      texts_(window.renderer(), fonts),
      sharp_(window.renderer(), wake_on_sharp_picture) {
  SDL_DisplayMode mode;
  const int display = std::max(0, SDL_GetWindowDisplayIndex(window.window()));
  if (SDL_GetCurrentDisplayMode(display, &mode) == 0 && mode.refresh_rate > 0) {
    refresh_ms_ = (1000 + mode.refresh_rate - 1) / mode.refresh_rate;
  }
  SDL_RendererInfo info{};
  software_ = SDL_GetRendererInfo(window.renderer(), &info) == 0 && (info.flags & SDL_RENDERER_SOFTWARE) != 0;
  // A finger's reach by the display's own density; one that tells none is taken as an ordinary monitor's.
  float dpi = 0;
  if (SDL_GetDisplayDPI(display, nullptr, &dpi, nullptr) != 0 || !(dpi > 0)) dpi = 96;
  translator_.set_finger_reach(frontend::finger_reach_px(dpi / 25.4));
  // Keys are game keys, not typing.
  SDL_StopTextInput();
  // The loop's first look at the queue takes what came before it started.
  SDL_PumpEvents();
}

Desktop::~Desktop() {
  if (hand_) SDL_FreeCursor(hand_);
}

std::optional<frontend::InputEvent> Desktop::next_event() {
  using Type = frontend::InputEvent::Type;
  // A frame that did not reach the window is drawn again whole.
  if (lost_) {
    lost_ = false;
    return frontend::InputEvent{.type = Type::Exposed};
  }
  SDL_Event event;
  while (translated_.empty() && ready_.empty() &&
         SDL_PeepEvents(&event, 1, SDL_GETEVENT, SDL_FIRSTEVENT, SDL_LASTEVENT) == 1) {
    if (event.type == picture_ready_event()) {
      std::vector<const ui::ImageAsset*> made;
      ready_ = sharp_.take_finished(&made);
      // Drawn from their sharper versions from now on.
      for (const ui::ImageAsset* picture : made) pictures_.let_go(picture);
    } else {
      translator_.translate(event, translated_);
    }
  }
  if (!translated_.empty()) {
    const frontend::InputEvent input = translated_.front();
    translated_.pop_front();
    return input;
  }
  if (ready_.empty()) return std::nullopt;
  const ui::ImageAsset* picture = ready_.back();
  ready_.pop_back();
  return frontend::InputEvent{.type = Type::PictureReady, .picture = picture};
}

void Desktop::sleep_until(std::int64_t until_ms) {
  // The thread that takes the ending signals starts at the game's first wait:
  // started sooner, it would slow SDL's start (see end_signals.h).
  end_signals::take_from_now();
  if (!looked_for_controllers_) {
    look_for_controllers();
    looked_for_controllers_ = true;
  }
  // The wait is the one pump of the display connection a wake; what it
  // brings stays queued for next_event().
  for (;;) {
    // A game controller wakes nothing: while one is open its state is read
    // every kPadEveryMs, here, without a pass of the loop unless it brought
    // an event. With none open nothing wakes the game more than before.
    std::int64_t wait = until_ms < 0 ? -1 : std::clamp<std::int64_t>(until_ms - now_ms(), 1, INT32_MAX);
    const bool pad = translator_.controllers_open();
    if (pad && (wait < 0 || wait > kPadEveryMs)) wait = kPadEveryMs;
    const bool woken = wait < 0 ? SDL_WaitEvent(nullptr) == 1 : SDL_WaitEventTimeout(nullptr, static_cast<int>(wait)) == 1;
    // Controllers plugged in or out are found, and an open one's changes queued.
    SDL_GameControllerUpdate();
    if (woken || !pad || SDL_PeepEvents(nullptr, 1, SDL_PEEKEVENT, SDL_FIRSTEVENT, SDL_LASTEVENT) > 0) return;
    if (until_ms >= 0 && now_ms() >= until_ms) return;
  }
}

std::optional<frontend::Point> Desktop::output_size() {
  // An oversized window is not drawn until it is back within the limit.
  if (!window_.keep_within_limit()) return std::nullopt;
  const SDL_Point size = window_.output_size();
  if (size.x != view_.output_width() || size.y != view_.output_height()) {
    const frontend::Viewport resized(size.x, size.y);
    // Texts are rendered at their pixel size, so a new scale needs new fonts.
    if (resized.num() * view_.den() != view_.num() * resized.den()) fonts_.clear();
    view_ = resized;
  }
  return frontend::Point{size.x, size.y};
}

void Desktop::present(const frontend::DrawList& frame, std::span<const frontend::Rect> changed) {
  SDL_Renderer* renderer = window_.renderer();
  // The software renderer draws into the window's own pixels, which keep the
  // last frame: only what changed since is drawn and sent to the display.
  if (software_ && !changed.empty()) {
    replay(frame, renderer, pictures_, texts_, &sharp_, changed);
    lost_ = SDL_RenderFlush(renderer) != 0;
    std::vector<SDL_Rect> rects;
    rects.reserve(changed.size());
    for (const frontend::Rect& a : changed) rects.push_back({a.x, a.y, a.w, a.h});
    SDL_UpdateWindowSurfaceRects(window_.window(), rects.data(), static_cast<int>(rects.size()));
    return;
  }
  replay(frame, renderer, pictures_, texts_, &sharp_);
  lost_ = SDL_RenderFlush(renderer) != 0;
  SDL_RenderPresent(renderer);
}

void Desktop::set_title(std::string_view title) { window_.set_title(std::string(title)); }

void Desktop::set_hand_cursor(bool hand) {
  if (hand && !hand_) hand_ = SDL_CreateSystemCursor(SDL_SYSTEM_CURSOR_HAND);
  SDL_SetCursor(hand && hand_ ? hand_ : SDL_GetDefaultCursor());
}

}  // namespace desktop
