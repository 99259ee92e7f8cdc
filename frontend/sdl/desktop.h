// The desktop's backend of the shared game loop: SDL's events, sleep and window, and each frame replayed with SDL.
#pragma once

#include <SDL.h>

#include <cstdint>
#include <deque>
#include <optional>
#include <vector>

#include "frontend/backend.h"
#include "frontend/sdl/events.h"
#include "frontend/sdl/fonts.h"
#include "frontend/sdl/picture_cache.h"
#include "frontend/sdl/sharp_pictures.h"
#include "frontend/sdl/text_cache.h"
#include "frontend/sdl/window.h"
#include "frontend/viewport.h"

namespace desktop {

class Desktop final : public frontend::Backend {
 public:
  // `speakers`, if any, play the game's sounds.
  Desktop(GameWindow& window, PictureCache& pictures, FontShelf& fonts, frontend::SoundOutput* speakers = nullptr);
  ~Desktop() override;
  Desktop(const Desktop&) = delete;
  Desktop& operator=(const Desktop&) = delete;

  // How often an open game controller's state is read while the game sleeps.
  static constexpr std::int64_t kPadEveryMs = 8;

  std::int64_t now_ms() override { return static_cast<std::int64_t>(SDL_GetTicks64()); }
  std::optional<frontend::InputEvent> next_event() override;
  void sleep_until(std::int64_t until_ms) override;

  std::optional<frontend::Point> output_size() override;
  int refresh_ms() const override { return refresh_ms_; }
  bool keeps_pixels() const override { return software_; }
  void present(const frontend::DrawList& frame, std::span<const frontend::Rect> changed) override;

  void set_title(std::string_view title) override;
  void set_hand_cursor(bool hand) override;
  void toggle_fullscreen() override { window_.toggle_fullscreen(); }
  frontend::SoundOutput* sound() override { return speakers_; }
  std::optional<bool> fullscreen() override { return window_.fullscreen(); }

  frontend::Point measure(std::string_view text, const frontend::Face& face, int size) override {
    return texts_.measure(text, face, size);
  }

 private:
  GameWindow& window_;
  PictureCache& pictures_;
  FontShelf& fonts_;
  frontend::SoundOutput* speakers_;
  TextCache texts_;
  SharpPictures sharp_;
  EventTranslator translator_;
  std::deque<frontend::InputEvent> translated_;  // not yet taken by the loop
  // Pictures whose sharper version came, or was given up, not yet told to the loop.
  std::vector<const ui::ImageAsset*> ready_;
  // The last frame did not reach the window: its pixels could not be had (memory ran out).
  bool lost_ = false;
  frontend::Viewport view_{1, 1};  // the last output size, for its scale
  bool software_ = false;          // drawn by SDL's software renderer into the window's pixels
  int refresh_ms_ = 17;            // a 60 Hz display, rounded up
  SDL_Cursor* hand_ = nullptr;
  bool looked_for_controllers_ = false;  // at the first wait, not before the first frame
};

}  // namespace desktop
