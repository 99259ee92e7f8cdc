// Walking and the inside test, shared by the hub and every arena.
#include "rules/walking.h"

#include "state/saturating.h"
#include "ui/keys.h"
#include "ui/screen.h"

namespace rules {

void walk(ui::Component& hero, int key, std::int32_t speed) {
  const std::int64_t right = std::int64_t{hero.left} + hero.width;
  const std::int64_t bottom = std::int64_t{hero.top} + hero.height;
  switch (key) {
    case ui::keys::kLeft:
      if (hero.left > 10) state::take_from(hero.left, speed);
      break;
    case ui::keys::kUp:
      if (hero.top > 10) state::take_from(hero.top, speed);
      break;
    case ui::keys::kRight:
      if (right + 10 < hero.screen->client_width()) state::add_to(hero.left, speed);
      break;
    case ui::keys::kDown:
      if (bottom + 15 < hero.screen->client_height()) state::add_to(hero.top, speed);
      break;
    default:
      break;
  }
}

bool HeroInside(const ui::Component& hero, const ui::Component& gate) {
  const std::int64_t hero_right = std::int64_t{hero.left} + hero.width;
  const std::int64_t hero_bottom = std::int64_t{hero.top} + hero.height;
  const std::int64_t gate_right = std::int64_t{gate.left} + gate.width;
  const std::int64_t gate_bottom = std::int64_t{gate.top} + gate.height;
  return gate.left < hero.left && gate.top < hero.top && hero_right < gate_right && hero_bottom < gate_bottom;
}

}  // namespace rules
