// The headless peer: the whole game on the virtual platform, created and showing its splash.
#pragma once

#include "headless/virtual_platform.h"
#include "screens/game.h"

namespace headless {

struct Peer : VirtualPlatform {
  Game game{ui};
};

}  // namespace headless
