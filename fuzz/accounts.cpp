// Working out from the game's tables what one key press, click or tick may do to the hero's and the enemies' values.
#include "fuzz/accounts.h"

#include <algorithm>
#include <limits>

namespace fuzz {
namespace {

// Values saturate at the ends of the 32-bit range, as the game's do.
std::int32_t sat(std::int64_t v) {
  return static_cast<std::int32_t>(std::clamp<std::int64_t>(v, std::numeric_limits<std::int32_t>::min(),
                                                            std::numeric_limits<std::int32_t>::max()));
}

const tables::Arena& arena_of(std::string_view screen) {
  for (const tables::Arena& a : tables::kArenas) {
    if (a.screen == screen) return a;
  }
  return tables::kArenas[0];  // every enemy's screen is in the table
}

// The enemy's whole box within the hero's, grown by the arena's reach.
bool in_contact(const ui::Component& e, const ui::Component& h, const tables::Arena& a) {
  const std::int64_t el = e.left, et = e.top, hl = h.left, ht = h.top;
  return el >= hl - a.reach_left_top && et >= ht - a.reach_left_top &&
         el + e.width <= hl + h.width + a.reach_right && et + e.height <= ht + h.height + a.reach_below;
}

std::string name_of(const ui::Component* c) { return c ? c->screen->name() + "." + c->name : "nothing"; }

}  // namespace

Accounts::Accounts(Game& game, History& history) : game_(game), history_(history) {
  for (std::size_t i = 0; i < kFighters; ++i) {
    const tables::Enemy& e = tables::kEnemies[i];
    ui::Screen& s = *game.ui.find_screen(e.screen);
    const tables::Arena& a = arena_of(e.screen);
    fighters_[i] = {&e,        &a, &s, &s.at(e.sprite), &s.at("Image1"), &s.at(e.fight), s.variable(e.hp),
                    a.spells ? s.variable("SpellArmed") : nullptr};
  }
  potion_ = &game.ui.find_screen("Form3")->at("Image42");
  const ui::Screen& characteristics = *game.ui.find_screen("Form4");
  clear_ = &characteristics.at("Button3");
  for (std::size_t i = 0; i < slots_.size(); ++i) slots_[i] = &characteristics.at("Image" + std::to_string(i + 1));
  was_ = now();
}

Accounts::Values Accounts::now() const {
  const state::Hero& h = game_.hero;
  Values v{h.Gold, h.HeroHp, h.HeroAttack, h.HeroClass, {}};
  for (std::size_t i = 0; i < kFighters; ++i) v.enemy_hp[i] = *fighters_[i].hp;
  return v;
}

void Accounts::before(const Cause& cause) {
  cause_ = cause;
  was_ = now();
  showing_ = game_.ui.active();
  chosen_ = game_.hero.ChosenItem;
  fighting_ = nullptr;
  if (cause.kind == Cause::Kind::Key) history_.longest_step = std::max(history_.longest_step, game_.hero.HeroSpeed);
  if (cause.kind == Cause::Kind::Tick) {
    for (const Fighter& f : fighters_) {
      if (f.fight == cause.what) fighting_ = &f;
    }
    // Before the tick: a beaten boss may change its size.
    touching_ = fighting_ && in_contact(*fighting_->sprite, *fighting_->hero, *fighting_->arena);
  }
  if (cause.kind == Cause::Kind::Click) {
    for (std::size_t i = 0; i < kFighters; ++i) armed_[i] = fighters_[i].armed ? *fighters_[i].armed : 0;
  }
}

std::string Accounts::after() {
  Values want = was_;
  switch (cause_.kind) {
    case Cause::Kind::Key: on_key(want); break;
    case Cause::Kind::Click: on_click(want); break;
    case Cause::Kind::Tick: on_tick(want); break;
    case Cause::Kind::Ticks:
    case Cause::Kind::Other: break;
  }
  const Values got = now();
  // The hero chosen: the class's start values, and the accounts open.
  if (was_.hero_class == 0 && got.hero_class >= 1 && got.hero_class <= 3) {
    const tables::HeroClass& c = tables::kClasses[static_cast<std::size_t>(got.hero_class)];
    want.gold = tables::kStartGold;
    want.hp = c.hp;
    want.attack = c.attack;
    spent_ = 0;
    history_.attack_rewards = 0;
  }
  const auto differs = [&](const std::string& what, std::int32_t is, std::int32_t should) {
    return what + " is " + std::to_string(is) + " after " + cause_text() + ", the accounts say " + std::to_string(should);
  };
  if (got.gold != want.gold) return differs("Gold", got.gold, want.gold);
  if (got.hp != want.hp) return differs("HeroHp", got.hp, want.hp);
  if (got.attack != want.attack) return differs("HeroAttack", got.attack, want.attack);
  for (std::size_t i = 0; i < kFighters; ++i) {
    if (got.enemy_hp[i] != want.enemy_hp[i]) {
      const tables::Enemy& e = tables::kEnemies[i];
      return differs(std::string(e.screen) + "." + std::string(e.hp), got.enemy_hp[i], want.enemy_hp[i]);
    }
  }
  return {};
}

bool Accounts::fights(const ui::Component& timer) const {
  // Every fight timer ticks each 100 ms; the pursuits, which tick far more
  // often, are told apart at once.
  if (timer.interval != tables::kFightIntervalMs) return false;
  return std::any_of(fighters_.begin(), fighters_.end(), [&timer](const Fighter& f) { return f.fight == &timer; });
}

void Accounts::on_key(Values& v) const {
  // An arena entered: its enemies get the hit points an entry gives (the
  // two path bosses keep theirs). A key does nothing else to the accounts.
  const ui::Screen* entered = game_.ui.active();
  if (entered == showing_) return;
  for (std::size_t i = 0; i < kFighters; ++i) {
    const Fighter& f = fighters_[i];
    if (f.screen == entered && f.arena->revive != tables::kNoRevive) v.enemy_hp[i] = f.arena->revive;
  }
}

void Accounts::on_click(Values& v) {
  const ui::Component* c = cause_.what;
  if (!c) return;
  if (c == potion_) {
    if (v.gold >= tables::kPotionPrice) {
      v.gold = sat(std::int64_t{v.gold} - tables::kPotionPrice);
      v.hp = sat(std::int64_t{v.hp} + tables::kPotionHp);
    }
    return;
  }
  if (std::find(slots_.begin(), slots_.end(), c) != slots_.end()) {
    if (chosen_ >= 1 && chosen_ < static_cast<std::int32_t>(tables::kItems.size())) {
      const tables::Item& item = tables::kItems[static_cast<std::size_t>(chosen_)];
      v.gold = sat(std::int64_t{v.gold} - item.price);
      v.attack = sat(std::int64_t{v.attack} + item.attack);
      spent_ += item.price;
    }
    return;
  }
  if (c == clear_) {
    // Half of what the slots cost back, and the class's own attack again:
    // the items' bonuses and the bosses' rewards go.
    if (v.hero_class >= 1 && v.hero_class <= 3) {
      v.attack = tables::kClasses[static_cast<std::size_t>(v.hero_class)].attack;
      history_.attack_rewards = 0;
    }
    v.gold = sat(std::int64_t{v.gold} + sat(spent_) / 2);
    spent_ = 0;
    return;
  }
  for (std::size_t i = 0; i < kFighters; ++i) {
    // A spell cast on an enemy: one spell at most, whatever the gold and
    // the enemy's hit points.
    const std::int32_t spell = armed_[i];
    if (fighters_[i].sprite != c || (spell != 1 && spell != 2)) continue;
    v.gold = sat(std::int64_t{v.gold} - tables::kSpellPrice);
    v.enemy_hp[i] = sat(std::int64_t{v.enemy_hp[i]} - tables::kSpellBlow[static_cast<std::size_t>(spell)]);
  }
}

void Accounts::on_tick(Values& v) {
  // Only a fight tick touches the accounts.
  if (!fighting_) return;
  const Fighter& f = *fighting_;
  std::int32_t& enemy_hp = v.enemy_hp[static_cast<std::size_t>(&f - fighters_.data())];
  if (touching_) {
    v.hp = sat(std::int64_t{v.hp} - f.arena->damage);
    enemy_hp = sat(std::int64_t{enemy_hp} - v.attack);
    if (v.hp <= 0) {  // the hero beaten: back to the hub, poorer and healed
      v.gold = std::max(0, sat(std::int64_t{v.gold} - tables::kDefeatPenalty));
      v.hp = sat(std::int64_t{v.hp} + tables::kDefeatHp);
    }
    if (!f.facts->every_tick && enemy_hp <= 0) beaten(v, f);
  }
  if (f.facts->every_tick && enemy_hp <= 0) beaten(v, f);
}

void Accounts::beaten(Values& v, const Fighter& f) {
  v.gold = sat(std::int64_t{v.gold} + f.arena->reward_gold);
  v.attack = sat(std::int64_t{v.attack} + f.arena->reward_attack);
  v.hp = sat(std::int64_t{v.hp} + f.arena->reward_hp);
  history_.attack_rewards = sat(std::int64_t{history_.attack_rewards} + f.arena->reward_attack);
}

std::string Accounts::cause_text() const {
  switch (cause_.kind) {
    case Cause::Kind::Key: return "a key on " + (showing_ ? showing_->name() : std::string("no screen"));
    case Cause::Kind::Click: return "a click on " + name_of(cause_.what);
    case Cause::Kind::Tick: return "a tick of " + name_of(cause_.what);
    case Cause::Kind::Ticks: return "the ticks from " + name_of(cause_.what) + " on";
    case Cause::Kind::Other: break;
  }
  return "a menu item";
}

}  // namespace fuzz
