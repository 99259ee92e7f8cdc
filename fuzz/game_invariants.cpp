// Checking the game's state against rules written down here once more, apart from the code that keeps them.
#include "fuzz/game_invariants.h"

#include <algorithm>
#include <charconv>
#include <string_view>

#include "fuzz/rule_tables.h"
#include "values/game_values.h"

namespace fuzz {
namespace {

// The item a slot shows, by its picture ("item_07"), or 0 for a blank slot.
int item_shown(const ui::Component& slot) {
  const std::string_view name = slot.picture.name();
  if (name.substr(0, 5) != "item_") return 0;
  int id = 0;
  auto [end, ec] = std::from_chars(name.data() + 5, name.data() + name.size(), id);
  if (ec != std::errc{} || end != name.data() + name.size() || id < 1 || id > 18) return -1;
  return id;
}

std::string decimal(std::int32_t v) { return std::to_string(v); }

}  // namespace

std::vector<std::int32_t> all_values(Game& game) {
  std::vector<std::int32_t> numbers;
  values::for_each(
      game, [&numbers](const values::Value& v) { numbers.push_back(*v.spot().number); },
      values::scope_bit(values::Scope::Hero) | values::scope_bit(values::Scope::Variable));
  return numbers;
}

std::string wrapped_value(const std::vector<std::int32_t>& before, const std::vector<std::int32_t>& after) {
  constexpr std::int32_t kQuarter = std::int32_t{1} << 30;
  for (std::size_t i = 0; i < before.size() && i < after.size(); ++i) {
    const bool up_to_down = before[i] > kQuarter && after[i] < -kQuarter;
    const bool down_to_up = before[i] < -kQuarter && after[i] > kQuarter;
    if (up_to_down || down_to_up) {
      return "value " + std::to_string(i) + " wrapped from " + decimal(before[i]) + " to " + decimal(after[i]);
    }
  }
  return {};
}

std::string broken_rule(Game& game, bool ended, const History& history) {
  const std::set<std::string>& shown = history.shown;
  const state::Hero& h = game.hero;
  ui::Platform& ui = game.ui;

  // A closed screen is hidden, not disabled: the one the game ended on may stay enabled.
  int showing = 0;
  for (const auto& s : ui.screens()) {
    if (s->visible && s->enabled) {
      ++showing;
    } else if (s->visible || (s->enabled && shown.count(s->name()) && !ended)) {
      return s->name() + " is half shown: visible " + decimal(s->visible) + ", enabled " + decimal(s->enabled);
    }
  }
  if (showing > 1) return decimal(showing) + " screens are showing";
  if (showing == 0 && !ended) return "no screen is showing and the game goes on";

  if (h.HeroClass < 0 || h.HeroClass > 3) return "HeroClass is " + decimal(h.HeroClass);
  if (h.ChosenItem < 0 || h.ChosenItem > 18) return "ChosenItem is " + decimal(h.ChosenItem);

  if (h.HeroClass != 0) {
    for (const ui::Component* p : h.gold_panels) {
      if (p->caption != decimal(h.Gold)) return p->screen->name() + " shows gold " + p->caption + ", Gold is " + decimal(h.Gold);
    }
    for (const ui::Component* p : h.hp_panels) {
      if (p->caption != decimal(h.HeroHp)) return p->screen->name() + " shows hp " + p->caption + ", HeroHp is " + decimal(h.HeroHp);
    }
    if (h.HeroHp <= 0) return "HeroHp is " + decimal(h.HeroHp) + " between two events";
  }

  // The characteristics screen: what its slots show, what was paid, how fast and how strong the hero is.
  const tables::HeroClass& hero_class = tables::kClasses[static_cast<std::size_t>(h.HeroClass)];
  std::int64_t spent = 0, speed = hero_class.speed, attack = std::int64_t{hero_class.attack} + history.attack_rewards;
  for (int slot = 1; slot <= 6; ++slot) {
    const ui::Component& c = game.Form4.screen->at("Image" + std::to_string(slot));
    const int item = item_shown(c);
    if (item < 0) return "slot " + decimal(slot) + " shows " + std::string(c.picture.name());
    if (item > 0 && c.enabled()) return "slot " + decimal(slot) + " holds item " + decimal(item) + " and is open";
    if (item == 0 && slot >= 2 && !c.enabled()) return "empty slot " + decimal(slot) + " is locked";
    const tables::Item& held = tables::kItems[static_cast<std::size_t>(item)];
    spent += held.price;
    speed += held.speed;
    attack += held.attack;
  }
  const std::int32_t item_spend = *game.Form4.ItemSpend;
  if (item_spend != spent) return "ItemSpend is " + decimal(item_spend) + ", the slots cost " + std::to_string(spent);
  if (h.HeroClass != 0 && h.HeroSpeed != speed) return "HeroSpeed is " + decimal(h.HeroSpeed) + ", class and items give " + std::to_string(speed);
  if (h.HeroClass != 0 && h.HeroAttack != attack) {
    return "HeroAttack is " + decimal(h.HeroAttack) + ", class, items and boss rewards give " + std::to_string(attack);
  }

  // Every hero sprite within its screen's walking bounds, give or take the
  // one step a bound lets through: a step is taken only from inside them.
  const std::int64_t step = history.longest_step;
  for (std::string_view name : tables::kWalkers) {
    const ui::Screen& s = *ui.find_screen(name);
    const ui::Component& hero = s.at("Image1");
    const std::int64_t left = hero.left, top = hero.top;
    const bool inside = left > tables::kWalkLeft - step && top > tables::kWalkTop - step &&
                        left + hero.width + tables::kWalkRight < s.client_width() + step &&
                        top + hero.height + tables::kWalkBottom < s.client_height() + step;
    if (!inside) {
      return s.name() + "'s hero at " + decimal(hero.left) + ", " + decimal(hero.top) + " is beyond a step of " +
             std::to_string(step) + " past its walking bounds";
    }
  }

  // In the arena showing, every enemy chases and fights until it is beaten:
  // only its own defeat stops its pursuit and its fight, both at once.
  for (const tables::Enemy& e : tables::kEnemies) {
    ui::Screen& s = *ui.find_screen(e.screen);
    if (!s.visible) continue;
    const bool chasing = s.at(e.pursuit).enabled();
    if (chasing != s.at(e.fight).enabled()) {
      return s.name() + "." + std::string(e.pursuit) + " is " + (chasing ? "on" : "off") + " and " + std::string(e.fight) + " is not";
    }
    const std::int32_t hp = *s.variable(e.hp);
    if (!chasing && hp > 0) {
      return s.name() + "." + std::string(e.pursuit) + " is off while " + std::string(e.sprite) + " has " + decimal(hp) + " hit points";
    }
  }

  // A fight goes on only where the hero is.
  const TArenaForm* arenas[] = {&game.Form5, &game.Form6, &game.Form7, &game.Form8,
                                &game.Form9, &game.Form10, &game.Form11};
  for (const TArenaForm* a : arenas) {
    if (a->arena.screen->visible) continue;
    for (const rules::Enemy& e : a->arena.enemies) {
      if (e.fight_timer->enabled()) return e.fight_timer->name + " of hidden " + a->arena.screen->name() + " is on";
    }
  }
  return {};
}

std::string broken_message(const ui::Platform& ui) {
  const std::string& text = ui.message_text();
  if (std::find(std::begin(tables::kMessages), std::end(tables::kMessages), text) != std::end(tables::kMessages)) return {};
  return "the message box says \"" + text + "\"";
}

}  // namespace fuzz
