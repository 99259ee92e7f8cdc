// The headless peer: the game's platform on a virtual clock, with no window, and the game on it.
#pragma once

#include <cstdint>
#include <utility>

#include "assets/catalog.h"
#include "screens/game.h"
#include "ui/clock.h"
#include "ui/platform.h"

namespace headless {

// A platform whose time moves only when told to.
struct VirtualPlatform {
  explicit VirtualPlatform(ui::Platform::PictureSource pictures = assets::find) : ui(clock, std::move(pictures)) {}

  ui::VirtualClock clock;
  ui::Platform ui;

  // Moves the clock on by `ms`, delivering every tick that falls due on the
  // way at its own moment; stops where the game ends, if it does.
  void wait(std::int64_t ms);
};

// The whole game, created and showing its splash.
struct Peer : VirtualPlatform {
  Game game{ui};
};

}  // namespace headless
