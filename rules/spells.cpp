// Learning, arming and casting the two spells.
#include "rules/spells.h"

#include "rules/world.h"
#include "state/saturating.h"

namespace rules {

void learn(World& world, std::int32_t spell) {
  if (spell < 1 || spell > kSpellCount) return;
  for (Arena* arena : world.arenas) {
    if (!arena || !arena->design->spells_reach()) continue;
    ui::Component& icon = arena->screen->at(kSpellIcons[spell - 1]);
    icon.visible = true;
    icon.set_enabled(true);
  }
}

void arm(Arena& arena, std::int32_t spell) {
  *arena.spell_armed = spell;
  if (arena.world->hero.Gold < kSpellPrice) *arena.spell_armed = 0;
}

void cast(Arena& arena, const Enemy& enemy) {
  state::Hero& h = arena.world->hero;
  std::int32_t& armed = *arena.spell_armed;
  // The first spell disarms before the second is looked at: one cast a click.
  // Neither looks at the gold left now nor at the enemy's hit points.
  if (armed == 1) {
    state::take_from(h.Gold, kSpellPrice);
    state::take_from(*enemy.hp, kSkullHarm);
    h.ShowGold();
    armed = 0;
  }
  if (armed == 2) {
    ui::Platform::copy_picture(*enemy.sprite, *arena.sheep);
    state::take_from(h.Gold, kSpellPrice);
    state::take_from(*enemy.hp, kOrbHarm);
    h.ShowGold();
    armed = 0;
  }
}

}  // namespace rules
