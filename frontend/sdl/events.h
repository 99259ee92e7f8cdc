// SDL's events as the loop's, every one the desktop takes: keys by the game's virtual-key codes, the pointer by window pixel, the window's own.
#pragma once

#include <SDL_events.h>
#include <SDL_keyboard.h>

#include <deque>

#include "frontend/input.h"

namespace desktop {

// The virtual-key code of a key (ui/keys.h), or ui::keys::kNone for a key
// that has none.
int virtual_key(const SDL_Keysym& key);

// The one place SDL's events become the loop's. Each input device is a case
// of translate(), its presses and releases reported as key downs and ups of
// the codes they stand for, so that the loop's pause and repeat serve every
// device alike.
class EventTranslator {
 public:
  // Adds the loop's events for `event` to `out`, oldest first: none for an
  // event the game does not take.
  void translate(const SDL_Event& event, std::deque<frontend::InputEvent>& out);

 private:
  void window(const SDL_WindowEvent& event, std::deque<frontend::InputEvent>& out);
};

}  // namespace desktop
