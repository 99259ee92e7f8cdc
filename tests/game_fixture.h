// A whole game on a virtual clock, for tests that play situations.
#pragma once

#include <cstdint>
#include <string_view>

#include "assets/catalog.h"
#include "screens/game.h"
#include "ui/clock.h"
#include "ui/platform.h"

struct GameFixture {
  ui::VirtualClock clock;
  ui::Platform ui{clock, assets::find};
  Game game{ui};

  // Advances the clock, delivering every tick that falls due.
  void wait(std::int64_t ms) {
    ui.timers().advance_to(clock, clock.now_ms() + ms, [this] { return ui.quit_requested(); });
  }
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
