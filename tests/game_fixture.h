// A whole game on the headless peer, for tests that play situations.
#pragma once

#include <cstdint>
#include <string_view>

#include "headless/peer.h"

struct GameFixture : headless::Peer {
  ui::Component& at(std::string_view screen, std::string_view component) {
    return ui.find_screen(screen)->at(component);
  }
  std::int32_t& var(std::string_view path) { return *game.variable(path); }
  // Clicks the centre of a component of the showing screen, by the click rule.
  void click(std::string_view component) {
    ui::Component& c = ui.active()->at(component);
    ui.click_at(c.left + c.width / 2, c.top + c.height / 2);
  }
};
