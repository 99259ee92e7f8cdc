// Starting the desktop: SDL and its fonts, the window on a real display, and the pictures made when first drawn.
#pragma once

#include <memory>
#include <span>
#include <string>

#include "ui/picture.h"
#include "frontend/sdl/fonts.h"
#include "frontend/sdl/picture_cache.h"
#include "frontend/sdl/sound_device.h"
#include "frontend/sdl/window.h"

namespace desktop {

class Session {
 public:
  // Everything the game needs before its first screen; on failure returns
  // nullptr and says in one line why the game cannot start.
  static std::unique_ptr<Session> open(std::span<const ui::ImageAsset> pictures, std::string& error);
  ~Session();
  Session(const Session&) = delete;
  Session& operator=(const Session&) = delete;

  GameWindow& window() { return *window_; }
  PictureCache& pictures() { return *pictures_; }
  FontShelf& fonts() { return fonts_; }
  // Opened when the game first asks, after its first frame.
  SoundDevice& speakers() { return *speakers_; }

 private:
  Session() = default;

  bool sdl_started_ = false;
  bool ttf_started_ = false;
  std::unique_ptr<GameWindow> window_;
  std::unique_ptr<PictureCache> pictures_;
  std::unique_ptr<SoundDevice> speakers_;
  FontShelf fonts_;
};

// Game controllers, looked for once SDL runs: at the game's first wait, as
// opening them before the first frame would delay it by a few milliseconds.
// Pads already plugged in are then told as plugged in, like later ones.
void look_for_controllers();

}  // namespace desktop
