// Each fact taken from where the game keeps it: the arenas' designs, the item table, the hub's and the slots' components.
#include "facts/game_facts.h"

#include "rules/spells.h"
#include "screens/shop_items.h"
#include "values/game_values.h"

namespace facts {

frontend::GameFacts of(Game& game) {
  frontend::GameFacts f;
  f.gold = values::variable(game, "Gold");
  f.hp = values::variable(game, "HeroHp");
  f.chosen_item = values::variable(game, "ChosenItem");
  f.hub = game.world.hub;
  f.hub_hero = game.world.hub_hero;
  for (const shop::Item& item : shop::kItems) f.items.push_back({&f.hub->at(item.picture), item.id});
  f.potion = &game.Form3.potion();
  f.characteristics = game.Form4.screen;
  for (const ui::Component* slot : game.Form4.slots()) f.slots.push_back(slot);
  for (const rules::Arena* arena : game.world.arenas) {
    if (!arena) continue;
    frontend::GameFacts::Arena& a = f.arenas.emplace_back();
    a.screen = arena->screen;
    a.hero = arena->hero;
    for (const rules::Enemy& e : arena->enemies) {
      a.enemies.push_back({.sprite = e.sprite,
                           .hp = e.hp,
                           .full_hp = arena->design->full_hp,
                           .fight_timer = e.fight_timer,
                           .beaten_look = e.beaten_picture,
                           .reward_gold = e.design->reward.gold,
                           .boss = e.design->chase == rules::Chase::Four,
                           .wins_game = e.design->reward.wins_game});
    }
    if (arena->spell_armed) {
      for (std::size_t k = 0; k < a.spell_icons.size(); ++k) a.spell_icons[k] = &arena->screen->at(rules::kSpellIcons[k]);
      a.spell_armed = arena->spell_armed;
    }
  }
  f.gold_panels.assign(game.hero.gold_panels.begin(), game.hero.gold_panels.end());
  f.hp_panels.assign(game.hero.hp_panels.begin(), game.hero.hp_panels.end());
  return f;
}

}  // namespace facts
