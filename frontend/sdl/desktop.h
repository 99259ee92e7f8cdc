// The desktop game's event loop: ticks that fell due, then pending input, then a redraw only if the frame changed, then sleep.
#pragma once

#include <SDL_events.h>

#include <cstdint>
#include <functional>
#include <vector>

#include "frontend/draw_list.h"
#include "frontend/input.h"
#include "frontend/sdl/fonts.h"
#include "frontend/sdl/picture_cache.h"
#include "frontend/sdl/sharp_pictures.h"
#include "frontend/sdl/text_cache.h"
#include "frontend/sdl/window.h"
#include "frontend/viewport.h"
#include "ui/platform.h"

namespace desktop {

class Desktop final : public ui::ModalHost {
 public:
  Desktop(GameWindow& window, PictureCache& pictures, FontShelf& fonts, ui::Platform& platform);

  // Runs until the game ends: the window is closed, or no screen is left.
  void run();
  // The message box's nested loop: the same, until the box is dismissed.
  void run_message_loop() override;

 private:
  void run_until(const std::function<bool()>& done);
  void handle(const SDL_Event& event);
  // Follows the window's size: a new size gives a new scale and new bars.
  void update_view();
  // Builds the frame and puts it on the screen unless it equals the one shown
  // or the last one went up less than a display refresh ago.
  void present_if_changed();
  // Puts `frame` on the screen: on the software renderer only where it
  // differs from the frame shown. False when it did not reach the window.
  bool draw(const frontend::DrawList& frame);
  // How long to sleep: until the next visible change, a held frame's refresh
  // or the next batch of hidden ticks; -1 for no limit.
  int sleep_ms() const;

  GameWindow& window_;
  PictureCache& pictures_;
  FontShelf& fonts_;
  ui::Platform& platform_;
  TextCache texts_;
  SharpPictures sharp_;
  frontend::InputRouter input_;
  frontend::Viewport view_{1, 1};
  frontend::DrawList shown_;  // the frame on screen
  bool exposed_ = true;       // the window lost its pixels and must be drawn again
  // Pictures whose sharper version came, or was given up, since the frame
  // shown: where it shows them, that frame is out of date.
  std::vector<const ui::ImageAsset*> arrived_;
  bool software_ = false;     // drawn by SDL's software renderer into the window's pixels
  bool held_ = false;         // a changed frame waits for the next refresh
  std::int64_t presented_at_ = -1;
  std::int64_t refresh_ms_ = 17;  // a 60 Hz display, rounded up
  static constexpr std::int64_t kHiddenTicksEveryMs = 100;
};

}  // namespace desktop
