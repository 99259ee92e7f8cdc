// Fight ticks and their endings, shared by every arena and the final boss.
#include "rules/combat.h"

#include <string>
#include <string_view>

#include "i18n/catalog.h"
#include "rules/world.h"
#include "state/saturating.h"

namespace rules {
namespace {

constexpr std::int32_t kHubReturnLeft = 360, kHubReturnTop = 240;

}  // namespace

bool InContact(const ui::Component& enemy, const ui::Component& hero, const Margins& m) {
  const std::int64_t e_left = enemy.left, e_top = enemy.top;
  const std::int64_t h_left = hero.left, h_top = hero.top;
  return e_left >= h_left - m.left_top && e_top >= h_top - m.left_top &&
         e_left + enemy.width <= h_left + hero.width + m.right && e_top + enemy.height <= h_top + hero.height + m.bottom;
}

void fight_tick(Arena& arena, const Enemy& enemy) {
  state::Hero& h = arena.world->hero;
  const bool contact_only = enemy.design->fight_end == FightEnd::ContactOnly;
  if (InContact(*enemy.sprite, *arena.hero, enemy.design->margins)) {
    state::take_from(h.HeroHp, *arena.damage);
    state::take_from(*enemy.hp, h.HeroAttack);
    h.ShowHp();
    if (h.HeroHp <= 0) HeroDefeat(arena);
    if (contact_only) {
      if (*enemy.hp <= 0) EnemyDefeat(arena, enemy);
      return;
    }
  }
  if (!contact_only && *enemy.hp <= 0) EnemyDefeat(arena, enemy);
}

void HeroDefeat(Arena& arena) {
  World& g = *arena.world;
  state::Hero& h = g.hero;
  g.ui.switch_screen(*arena.screen, *g.hub);
  state::take_from(h.Gold, kDefeatPenalty);
  if (h.Gold < 0) h.Gold = 0;
  h.ShowGold();
  state::add_to(h.HeroHp, kDefeatHeal);
  h.ShowHp();
  g.hub_hero->left = kHubReturnLeft;
  g.hub_hero->top = kHubReturnTop;
  switch_timers(arena, false);
  // Enemies beaten on this visit look alive again on the next.
  stand_enemies(arena);
}

void EnemyDefeat(Arena& arena, const Enemy& enemy) {
  World& g = *arena.world;
  state::Hero& h = g.hero;
  const Reward& reward = enemy.design->reward;
  ui::Platform::copy_picture(*enemy.sprite, *enemy.beaten_picture);
  if (reward.beaten_height != 0) {
    enemy.sprite->height = reward.beaten_height;
    enemy.sprite->width = reward.beaten_width;
  }
  enemy.pursuit_timer->set_enabled(false);
  enemy.fight_timer->set_enabled(false);
  if (reward.wins_game) {
    g.ui.message(std::string(kVictory));
    // If the same blow beat the hero, the hub is showing already and stays.
    g.ui.close_screen(*arena.screen);
    return;
  }
  state::add_to(h.Gold, reward.gold);
  state::add_to(h.HeroAttack, reward.attack);
  state::add_to(h.HeroHp, reward.hp);
  h.ShowGold();
  if (reward.hp != 0) h.ShowHp();
  if (enemy.mark) *enemy.mark = kBossMark;
}

}  // namespace rules
