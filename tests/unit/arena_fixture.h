// Arena tests: a game standing on the hub with a known hero, and handlers run by hand.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "game_fixture.h"

struct ArenaFixture : GameFixture {
  ArenaFixture() {
    ui.switch_screen(*game.Form1.screen, *game.Form3.screen);
    game.hero.HeroSpeed = 15;
    game.hero.HeroAttack = 50;
    game.hero.HeroHp = 1000;
    game.hero.Gold = 1000;
    hub_hero().picture = ui::Picture(assets::find("hero_human"));
  }

  ui::Component& hub_hero() { return at("Form3", "Image1"); }

  // Runs a timer's tick handler once, as the platform would.
  void tick(std::string_view screen, std::string_view timer) { at(screen, timer).on_event(); }

  // Switches every timer of the game off, so only the handlers a test runs act.
  void stop_all_timers() {
    for (const auto& s : ui.screens()) {
      for (const auto& c : s->components()) {
        if (c->kind == ui::Kind::Timer) c->set_enabled(false);
      }
    }
  }

  // Shows an arena with every one of its timers on, as an entry leaves it.
  void stand_in(std::string_view screen) {
    ui::Screen& arena = *ui.find_screen(screen);
    ui.switch_screen(*ui.active(), arena);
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
    for (const auto& c : ui.find_screen(screen)->components()) {
      if (c->kind == ui::Kind::Timer && c->enabled()) names.push_back(c->name);
    }
    return names;
  }

  std::string picture(std::string_view screen, std::string_view sprite) {
    return std::string(at(screen, sprite).picture.name());
  }

  std::string showing() { return ui.active() ? ui.active()->name() : "none"; }
};

// A message box host that notes every message and dismisses it at once.
struct NotingHost : ui::ModalHost {
  explicit NotingHost(ui::Platform& p) : platform(p) { platform.set_modal_host(this); }
  void run_message_loop() override {
    messages.push_back(platform.message_text());
    showing_during.push_back(platform.active() ? platform.active()->name() : "none");
    platform.dismiss_message();
  }
  ui::Platform& platform;
  std::vector<std::string> messages;
  std::vector<std::string> showing_during;
};
