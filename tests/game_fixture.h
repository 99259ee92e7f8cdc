// A whole game on the headless peer, for tests that play situations.
#pragma once

#include <cstdint>
#include <string_view>

#include "by_hand.h"
#include "headless/peer.h"
#include "values/game_values.h"

struct GameFixture : ByHand<headless::Peer> {
  std::int32_t& var(std::string_view path) { return *values::variable(game, path); }
};
