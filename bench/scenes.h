// The places the benchmarks play from: the hub with a human hero, reached as a player clicks, and the
// slimes' arena, walked into through the hub's left portal and the scorpions' arena before any tick.
#pragma once

#include "screens/game.h"
#include "ui/keys.h"
#include "ui/platform.h"

namespace bench {

// A human hero on the hub, clicked there as a player clicks: the radio button
// is checked before its handler runs.
inline void enter_hub(Game& game, ui::Platform& platform) {
  const auto click = [&platform](ui::Screen* screen, const char* name) {
    const ui::Component& c = screen->at(name);
    platform.click_at(c.left + c.width / 2, c.top + c.height / 2);
  };
  click(game.Form1.screen, "Button1");
  click(game.Form2.screen, "RadioButton1");
  click(game.Form2.screen, "Button1");
}

// With `fighting`, the hero can neither fall nor beat a slime, so the fight never ends.
inline bool enter_slime_arena(Game& game, ui::Platform& platform, bool fighting) {
  enter_hub(game, platform);
  if (fighting) {
    game.hero.HeroHp = 1'000'000'000;
    game.hero.HeroAttack = 0;
  }
  platform.key_down(ui::keys::kDown);
  for (int i = 0; i < 25; ++i) platform.key_down(ui::keys::kLeft);
  for (int i = 0; i < 51; ++i) platform.key_down(ui::keys::kRight);
  return platform.active() == game.Form9.screen;
}

}  // namespace bench
