// SDL's events as the loop's, every one the desktop takes: keys by the game's virtual-key codes, the pointer by window pixel, the window's own.
#pragma once

#include <SDL_events.h>
#include <SDL_gamecontroller.h>
#include <SDL_keyboard.h>

#include <array>
#include <deque>
#include <vector>

#include "frontend/input.h"

namespace desktop {

// The virtual-key code of a key (ui/keys.h), or ui::keys::kNone for a key
// that has none.
int virtual_key(const SDL_Keysym& key);

// The one place SDL's events become the loop's. Each input device is a case
// of translate(): keys as the game's codes, the mouse and a finger as the
// pointer, a game controller's buttons and sticks by their place on the pad
// (frontend/pad_layout.h), which the loop's own rule turns into arrows and
// its cursor (frontend/gamepad.h), so that its pause and repeat serve every
// device alike.
class EventTranslator {
 public:
  EventTranslator() = default;
  // Closes the game controllers it opened.
  ~EventTranslator();
  EventTranslator(const EventTranslator&) = delete;
  EventTranslator& operator=(const EventTranslator&) = delete;

  // Adds the loop's events for `event` to `out`, oldest first: none for an
  // event the game does not take. A controller plugged in is opened here, and
  // closed when it is unplugged.
  void translate(const SDL_Event& event, std::deque<frontend::InputEvent>& out);

  // How far from a tap, in window pixels, the thing it meant may lie.
  void set_finger_reach(int pixels) { finger_reach_ = pixels; }
  // Whether any game controller is open: its state must then be read from
  // time to time, since SDL is not woken by it.
  bool controllers_open() const { return !controllers_.empty(); }

 private:
  void window(const SDL_WindowEvent& event, std::deque<frontend::InputEvent>& out);
  void controller(const SDL_Event& event, std::deque<frontend::InputEvent>& out);

  int finger_reach_ = 1;
  std::vector<SDL_GameController*> controllers_;
  // The sticks as last reported, in thousandths: SDL reports every tremor.
  std::array<int, frontend::kPadAxes> axes_{};
};

}  // namespace desktop
