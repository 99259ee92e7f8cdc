// The loop: events first, ticks when no event waits, drawing only what changed, sleeping in between.
#include "ui/sdl/desktop.h"

#include <algorithm>
#include <limits>

#include "ui/sdl/canvas.h"
#include "ui/sdl/fingerprint.h"
#include "ui/sdl/frame.h"

namespace desktop {

Desktop::Desktop(GameWindow& window, const PictureCache& pictures, FontShelf& fonts, ui::Platform& platform)
    : window_(window),
      pictures_(pictures),
      fonts_(fonts),
      platform_(platform),
      texts_(window.renderer(), fonts),
      input_(platform, [this](std::string_view s) { return texts_.measure(s, interface_face(), kChromeTextSize).x; }) {
  update_view();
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
  if (input_.handle(event, view_) == InputRouter::Request::ToggleFullscreen) window_.toggle_fullscreen();
}

void Desktop::update_view() {
  if (!window_.keep_within_limit()) return;
  const SDL_Point size = window_.output_size();
  if (size.x == view_.output_width() && size.y == view_.output_height()) return;
  const Viewport resized(size.x, size.y);
  // Texts are rendered at their pixel size, so a new scale needs new fonts.
  if (resized.num() * view_.den() != view_.num() * resized.den()) fonts_.clear();
  view_ = resized;
}

void Desktop::present_if_changed() {
  // An oversized window is not drawn until it is back within the limit.
  if (!window_.keep_within_limit()) return;
  update_view();
  input_.refresh(platform_.clock().now_ms(), view_);
  const ui::Screen* screen = platform_.active();
  window_.set_title(screen ? screen->caption() : "orbovarn");
  const std::uint64_t fingerprint =
      frame_fingerprint(platform_, input_.overlay(), view_.output_width(), view_.output_height());
  if (fingerprint == shown_ && !exposed_) return;
  Canvas canvas{window_.renderer(), view_, pictures_, texts_};
  draw_frame(canvas, platform_, input_.overlay());
  SDL_RenderPresent(window_.renderer());
  shown_ = fingerprint;
  exposed_ = false;
}

int Desktop::sleep_ms() const {
  std::int64_t next = platform_.timers().next_due();
  const std::int64_t hint = input_.next_change_ms();
  if (hint >= 0 && (next < 0 || hint < next)) next = hint;
  if (next < 0) return -1;
  // At least a millisecond, so a tick that is due but held back by waiting
  // input never turns the loop into a spin.
  const std::int64_t wait = next - platform_.clock().now_ms();
  return static_cast<int>(std::clamp<std::int64_t>(wait, 1, std::numeric_limits<int>::max()));
}

void Desktop::run_until(const std::function<bool()>& done) {
  const auto input_waiting = [] {
    SDL_PumpEvents();
    return SDL_HasEvents(SDL_FIRSTEVENT, SDL_LASTEVENT) == SDL_TRUE;
  };
  SDL_Event event;
  while (!done()) {
    while (!done() && SDL_PollEvent(&event)) handle(event);
    if (done()) break;
    platform_.timers().deliver_due(input_waiting);
    if (done()) break;
    present_if_changed();
    const int wait = sleep_ms();
    const bool got = wait < 0 ? SDL_WaitEvent(&event) == 1 : SDL_WaitEventTimeout(&event, wait) == 1;
    if (got) handle(event);
  }
}

}  // namespace desktop
