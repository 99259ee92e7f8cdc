// The desktop game's event loop: due timer ticks, then pending input, then a redraw only if the frame changed, then sleep.
#pragma once

#include <SDL_events.h>

#include <cstdint>
#include <functional>
#include <memory>

#include "ui/platform.h"
#include "ui/sdl/fonts.h"
#include "ui/sdl/input.h"
#include "ui/sdl/picture_cache.h"
#include "ui/sdl/text_cache.h"
#include "ui/sdl/window.h"

namespace desktop {

class Desktop final : public ui::ModalHost {
 public:
  Desktop(GameWindow& window, const PictureCache& pictures, FontShelf& fonts, ui::Platform& platform);

  // Runs until the game ends: the window is closed, or no screen is left.
  void run();
  // The message box's nested loop: the same, until the box is dismissed.
  void run_message_loop() override;

 private:
  void run_until(const std::function<bool()>& done);
  void handle(const SDL_Event& event);
  // Follows the window's size: a new size gives a new scale and new bars.
  void update_view();
  void present_if_changed();
  // How long to sleep: until the next tick or hint change; -1 for no limit.
  int sleep_ms() const;

  GameWindow& window_;
  const PictureCache& pictures_;
  FontShelf& fonts_;
  ui::Platform& platform_;
  TextCache texts_;
  InputRouter input_;
  Viewport view_{1, 1};
  std::uint64_t shown_ = 0;  // fingerprint of the frame on screen
  bool exposed_ = true;      // the window lost its pixels and must be drawn again
  bool held_ = false;        // a changed frame waits for the next refresh
  std::int64_t presented_at_ = -1;
  std::int64_t refresh_ms_ = 17;  // a 60 Hz display, rounded up
  static constexpr std::int64_t kHiddenTicksEveryMs = 100;
  static constexpr int kPictureCheckMs = 10;
};

}  // namespace desktop
