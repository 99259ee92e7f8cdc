// The loop: events first, ticks when no event waits, drawing only what changed, sleeping in between.
#include "frontend/sdl/desktop.h"

#include "frontend/frame.h"
#include "frontend/sdl/events.h"
#include "frontend/sdl/replay.h"
#include "frontend/wake.h"

namespace desktop {

Desktop::Desktop(GameWindow& window, const PictureCache& pictures, FontShelf& fonts, ui::Platform& platform)
    : window_(window),
      pictures_(pictures),
      fonts_(fonts),
      platform_(platform),
      texts_(window.renderer(), fonts),
      sharp_(window.renderer()),
      input_(platform, texts_) {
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
  input_.refresh(platform_.clock().now_ms(), view_);
  const ui::Screen* screen = platform_.active();
  window_.set_title(screen ? screen->caption() : "orbovarn");
  frontend::DrawList frame = frontend::build_frame(platform_, input_.overlay(), view_, texts_);
  if (frame == shown_ && !exposed_) return;
  replay(frame, window_.renderer(), pictures_, texts_, &sharp_);
  SDL_RenderPresent(window_.renderer());
  shown_ = std::move(frame);
  exposed_ = false;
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
    const int wait = frontend::wake_in_ms(platform_, input_);
    const bool got = wait < 0 ? SDL_WaitEvent(&event) == 1 : SDL_WaitEventTimeout(&event, wait) == 1;
    if (got) handle(event);
  }
}

}  // namespace desktop
