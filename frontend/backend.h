// What a frontend's backend does for the shared game loop: its events, its sleep, its screen.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string_view>

#include "frontend/draw_list.h"
#include "frontend/geometry.h"
#include "frontend/input.h"
#include "frontend/sound_output.h"
#include "frontend/text_measure.h"

namespace frontend {

// The loop (frontend/game_loop.h) decides everything that is the game's: the
// order of ticks and input, pausing, when to build and present a frame and
// when to wake. A backend only turns its platform's events into InputEvents,
// sleeps, and puts a frame on its screen; a new platform is one more of these.
class Backend : public TextMeasure {
 public:
  // Real time in milliseconds, never going backwards.
  virtual std::int64_t now_ms() = 0;
  // The next event that came in, oldest first; none when none waits.
  virtual std::optional<InputEvent> next_event() = 0;
  // Sleeps until real time `until_ms`, or for as long as it takes when
  // negative, or less when an event comes in.
  virtual void sleep_until(std::int64_t until_ms) = 0;

  // The size of the drawing area in pixels, or none while it must not be
  // drawn (a window larger than the backend can draw).
  virtual std::optional<Point> output_size() = 0;
  // Shortest time between two frames: the display's refresh period.
  virtual int refresh_ms() const = 0;
  // Whether the backend keeps the last frame's pixels and draws only what
  // changed; present() is then told where.
  virtual bool keeps_pixels() const = 0;
  // Puts `frame` on the screen. `changed` lies where it differs from the
  // frame presented before; empty means everywhere.
  virtual void present(const DrawList& frame, std::span<const Rect> changed) = 0;

  virtual void set_title(std::string_view title) = 0;
  // A pointing hand over what takes a click, the arrow elsewhere.
  virtual void set_hand_cursor(bool hand) = 0;
  virtual void toggle_fullscreen() = 0;
  // Whether the player plays by touch, with the page's own buttons for what
  // keys do elsewhere.
  virtual bool touch_screen() const { return false; }
  // Whether the output fills the screen now; none where the backend cannot
  // switch (the settings menu then offers no switch).
  virtual std::optional<bool> fullscreen() { return std::nullopt; }

  // Where the game's sounds play; none for a backend that plays none.
  virtual SoundOutput* sound() { return nullptr; }
};

}  // namespace frontend
