// SDL's input events as the frontend's: keys by the game's virtual-key codes, pointer events by window pixel.
#pragma once

#include <SDL_events.h>
#include <SDL_keyboard.h>

#include <optional>

#include "frontend/input.h"

namespace desktop {

// The virtual-key code of a key (ui/keys.h), or ui::keys::kNone for a key
// that has none.
int virtual_key(const SDL_Keysym& key);

// The frontend's event for an SDL event, or none for an event the game does
// not take as input (the window's exposure and size are the loop's business).
std::optional<frontend::InputEvent> input_event(const SDL_Event& event);

}  // namespace desktop
