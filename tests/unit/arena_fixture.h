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
