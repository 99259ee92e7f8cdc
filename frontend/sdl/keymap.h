// Keys as the game's key handlers know them: the desktop's virtual-key codes.
#pragma once

#include <SDL_keyboard.h>

namespace desktop {

// The virtual-key code of a key (37 to 40 for the arrows, 65 to 90 for the
// letters, 112 on for F1 ...), or 0 for a key that has none.
int virtual_key(const SDL_Keysym& key);

}  // namespace desktop
