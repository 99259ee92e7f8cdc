// The keys the frontend keeps for itself, in one table: what each does, that none walks, their list on the help screen, and the pause banner.
#pragma once

#include <cstdint>

#include "frontend/painter.h"
#include "ui/screen.h"

namespace frontend {

// What the frontend does with a key it keeps. None of them is bound to
// walking, and only F11 and Alt+Enter reach the screens besides (as the
// keys they are).
enum class FrontendKey : std::uint8_t {
  None,
  Menu,        // Esc: the settings menu
  Pause,       // P, Pause: pause and go on
  FullScreen,  // F11, Alt+Enter: full screen and back
  Mute,        // M: the sound off and on
};

// The frontend's use of a key pressed with Alt held or not.
FrontendKey frontend_key(int vk, bool alt);
// Whether the frontend keeps the key for one of its uses, with Alt or without
// (Enter, for Alt+Enter): the player cannot bind it to walking.
bool kept_by_frontend(int vk);

// A small banner over the top of the unchanged screen while the game is paused.
void draw_pause_banner(Painter& painter);
// The keys that belong to the frontend, on a screen that lists them, below
// its own texts; for a player by touch, the page's pad, taps and buttons
// instead.
void draw_frontend_keys(Painter& painter, const ui::Screen& screen, bool touch);

}  // namespace frontend
