// Playing a headless stage by hand: components by screen and name, clicks, ticks, sprites and timers.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "ui/platform.h"

// `Stage` is anything with a `ui` platform: the whole game or a few screens of it.
template <class Stage>
struct ByHand : Stage {
  using Stage::Stage;

  ui::Component& at(std::string_view screen, std::string_view component) {
    return this->ui.find_screen(screen)->at(component);
  }

  // Clicks the centre of a component of the showing screen, by the click rule.
  void click(std::string_view component) {
    ui::Component& c = this->ui.active()->at(component);
    this->ui.click_at(c.left + c.width / 2, c.top + c.height / 2);
  }

  // Runs a timer's tick handler once, as the platform would.
  void tick(std::string_view screen, std::string_view timer) { at(screen, timer).on_event(); }

  // Switches every timer off, so only the handlers a test runs act.
  void stop_all_timers() {
    for (const auto& s : this->ui.screens()) {
      for (const auto& c : s->components()) {
        if (c->kind == ui::Kind::Timer) c->set_enabled(false);
      }
    }
  }

  // Shows an arena with every one of its timers on, as an entry leaves it.
  void stand_in(std::string_view screen) {
    ui::Screen& arena = *this->ui.find_screen(screen);
    this->ui.switch_screen(*this->ui.active(), arena);
    for (const auto& c : arena.components()) {
      if (c->kind == ui::Kind::Timer) c->set_enabled(true);
    }
  }

  void place(ui::Component& c, std::int32_t left, std::int32_t top) {
    c.left = left;
    c.top = top;
  }

  // The names of the timers of `screen` that are on.
  std::vector<std::string> timers_on(std::string_view screen) {
    std::vector<std::string> names;
    for (const auto& c : this->ui.find_screen(screen)->components()) {
      if (c->kind == ui::Kind::Timer && c->enabled()) names.push_back(c->name);
    }
    return names;
  }

  std::string picture(std::string_view screen, std::string_view sprite) {
    return std::string(at(screen, sprite).picture.name());
  }

  std::string showing() { return this->ui.active() ? this->ui.active()->name() : "none"; }
};
