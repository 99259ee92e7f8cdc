// The desktop game's event loop: pending input, then due timer ticks, then a redraw only if the frame changed, then sleep.
#pragma once

#include <SDL_events.h>

#include <cstdint>
#include <functional>

#include "frontend/draw_list.h"
#include "frontend/input.h"
#include "frontend/sdl/fonts.h"
#include "frontend/sdl/picture_cache.h"
#include "frontend/sdl/text_cache.h"
#include "frontend/sdl/window.h"
#include "frontend/viewport.h"
#include "ui/platform.h"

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
  // Builds the frame and puts it on the screen unless it equals the one shown.
  void present_if_changed();

  GameWindow& window_;
  const PictureCache& pictures_;
  FontShelf& fonts_;
  ui::Platform& platform_;
  TextCache texts_;
  frontend::InputRouter input_;
  frontend::Viewport view_{1, 1};
  frontend::DrawList shown_;  // the frame on screen
  bool exposed_ = true;       // the window lost its pixels and must be drawn again
};

}  // namespace desktop
