// Deriving the cues: one look at the state before and one after, compared value by value.
#include "frontend/cues.h"

#include <algorithm>
#include <cstdint>

namespace frontend {
namespace {

constexpr std::int32_t kFarthest = 1 << 20;

int bounded(std::int32_t v, std::int32_t low) { return std::clamp(v, low, kFarthest); }

bool is_button(const ui::Component& c) {
  return c.kind == ui::Kind::Button || c.kind == ui::Kind::RadioButton || c.kind == ui::Kind::MenuItem;
}

bool free_slot(const ui::Component& slot) { return slot.enabled() && slot.picture.empty(); }

// A change of hit points or gold, however far apart the two values lie.
std::int32_t change(std::int32_t was, std::int32_t now) {
  const std::int64_t d = std::int64_t{now} - was;
  return static_cast<std::int32_t>(std::clamp<std::int64_t>(d, INT32_MIN, INT32_MAX));
}

}  // namespace

CueSource::CueSource(ui::Platform& platform, const GameFacts& facts) : platform_(platform), facts_(facts) {
  // Sized once: a look only writes what it sees.
  std::size_t enemies = 0;
  for (const GameFacts::Arena& a : facts_.arenas) enemies += a.enemies.size();
  last_.enemies = std::vector<EnemyState>(enemies);
  last_.spell_armed = std::vector<std::int32_t>(facts_.arenas.size());
  last_.heroes = std::vector<Sprite>(facts_.arenas.size() + 1);
  last_.slots = std::vector<SlotState>(facts_.slots.size());
  now_ = last_;
  look(last_);
  platform_.set_input_watcher(this);
}

CueSource::~CueSource() { platform_.set_input_watcher(nullptr); }

void CueSource::add_listener(CueListener* listener) {
  if (listener_count_ < kMostListeners) listeners_[listener_count_++] = listener;
}

Rect CueSource::box_of(const ui::Component& c) {
  return {bounded(c.left, -kFarthest), bounded(c.top, -kFarthest), bounded(c.width, 0), bounded(c.height, 0)};
}

Cue CueSource::about(CueKind kind, const ui::Component* c) {
  Cue cue{.kind = kind, .source = c};
  if (c) cue.screen = c->screen, cue.where = box_of(*c);
  return cue;
}

void CueSource::look(Seen& seen) const {
  seen.active = platform_.active();
  seen.message_open = platform_.message_open();
  seen.gold = facts_.gold ? *facts_.gold : 0;
  seen.hp = facts_.hp ? *facts_.hp : 0;
  seen.chosen = facts_.chosen_item ? *facts_.chosen_item : 0;
  seen.potion_enabled = facts_.potion && facts_.potion->visible && facts_.potion->enabled();
  std::size_t e = 0;
  for (std::size_t a = 0; a < facts_.arenas.size(); ++a) {
    const GameFacts::Arena& arena = facts_.arenas[a];
    for (const GameFacts::Enemy& enemy : arena.enemies) {
      EnemyState& s = seen.enemies[e++];
      s.hp = *enemy.hp;
      s.fighting = enemy.fight_timer && enemy.fight_timer->enabled();
      s.beaten_look = enemy.beaten_look && enemy.sprite->picture == enemy.beaten_look->picture;
      s.at = {enemy.sprite->left, enemy.sprite->top};
    }
    seen.spell_armed[a] = arena.spell_armed ? *arena.spell_armed : 0;
    if (arena.hero) seen.heroes[a] = {arena.hero->left, arena.hero->top};
  }
  if (facts_.hub_hero) seen.heroes.back() = {facts_.hub_hero->left, facts_.hub_hero->top};
  for (std::size_t i = 0; i < facts_.slots.size(); ++i) {
    seen.slots[i] = {free_slot(*facts_.slots[i]), facts_.slots[i]->picture.asset()};
  }
}

void CueSource::observe() {
  look(now_);
  compare(last_, now_, false, nullptr);
  std::swap(last_, now_);
}

void CueSource::settle() { look(last_); }

void CueSource::before_input() { observe(); }

void CueSource::after_input(const ui::Component* target, int) {
  look(now_);
  compare(last_, now_, true, target);
  std::swap(last_, now_);
}

const ui::Component* CueSource::hero_of(const ui::Screen* screen) const {
  if (!screen) return nullptr;
  if (screen == facts_.hub) return facts_.hub_hero;
  for (const GameFacts::Arena& a : facts_.arenas) {
    if (a.screen == screen) return a.hero;
  }
  return nullptr;
}

const ui::Component* CueSource::panel_of(const std::vector<const ui::Component*>& panels,
                                         const ui::Screen* screen) const {
  for (const ui::Component* p : panels) {
    if (p->screen == screen) return p;
  }
  return nullptr;
}

void CueSource::emit(const Cue& cue) {
  Cue timed = cue;
  timed.at_ms = at_ms_;
  for (std::size_t i = 0; i < listener_count_; ++i) listeners_[i]->cue(timed);
}

void CueSource::compare(const Seen& was, const Seen& now, bool input, const ui::Component* target) {
  at_ms_ = platform_.clock().now_ms();
  const auto at = &CueSource::about;
  const bool clicked = input && target;
  const bool stayed = was.active == now.active;

  // The arenas: blows, spells, the fallen, and who moved.
  std::int32_t rewards = 0;
  std::size_t next_enemy = 0;
  for (std::size_t a = 0; a < facts_.arenas.size(); ++a) {
    const GameFacts::Arena& arena = facts_.arenas[a];
    const bool showing = stayed && now.active == arena.screen;
    const std::int32_t armed_before = was.spell_armed[a], armed_now = now.spell_armed[a];
    for (std::size_t e = 0; e < arena.enemies.size(); ++e) {
      const GameFacts::Enemy& enemy = arena.enemies[e];
      const EnemyState &before = was.enemies[next_enemy], &after = now.enemies[next_enemy];
      ++next_enemy;
      const std::int32_t lost = -change(before.hp, after.hp);
      if (clicked && target == enemy.sprite && armed_before != 0 && armed_now == 0) {
        Cue cue = at(CueKind::SpellCast, enemy.sprite);
        cue.spell = armed_before, cue.amount = std::max(lost, 0);
        emit(cue);
      } else if (lost > 0 && !input) {
        Cue cue = at(CueKind::HeroHits, enemy.sprite);
        cue.amount = lost;
        emit(cue);
      }
      if (before.fighting && !after.fighting && after.hp <= 0 && after.beaten_look) {
        emit(at(enemy.boss ? CueKind::BossFalls : CueKind::EnemyFalls, enemy.sprite));
        if (enemy.wins_game) emit(at(CueKind::Victory, enemy.sprite));
        rewards += enemy.reward_gold;
      }
      if (showing && (before.at.left != after.at.left || before.at.top != after.at.top)) {
        Cue cue = at(CueKind::Moved, enemy.sprite);
        cue.step = {change(before.at.left, after.at.left), change(before.at.top, after.at.top)};
        emit(cue);
      }
    }
    for (int k = 0; k < 2; ++k) {
      if (!clicked || !arena.spell_icons[k] || target != arena.spell_icons[k]) continue;
      if (armed_now == k + 1) {
        Cue cue = at(CueKind::SpellArmed, target);
        cue.spell = k + 1;
        emit(cue);
      } else {
        emit(at(CueKind::NotEnoughGold, target));
      }
    }
  }
  // The heroes that walked (the hub's is last).
  for (std::size_t h = 0; h < was.heroes.size(); ++h) {
    const ui::Component* hero = h < facts_.arenas.size() ? facts_.arenas[h].hero : facts_.hub_hero;
    if (!hero || !stayed || now.active != hero->screen) continue;
    const Sprite &before = was.heroes[h], &after = now.heroes[h];
    if (before.left == after.left && before.top == after.top) continue;
    Cue cue = at(CueKind::Moved, hero);
    cue.step = {change(before.left, after.left), change(before.top, after.top)};
    emit(cue);
  }

  // A change of screen: through a gate by a key, or a beaten hero back on the hub.
  const bool beaten = !input && !stayed && now.active == facts_.hub && was.active && hero_of(was.active) &&
                      was.active != facts_.hub;
  if (input && !target && !stayed && was.active) {
    Cue cue = at(CueKind::GateTaken, hero_of(was.active));
    cue.screen = was.active, cue.to = now.active;
    emit(cue);
  }
  if (beaten) {
    Cue cue = at(CueKind::HeroBeaten, facts_.hub_hero);
    // What the defeat took, less what the last blows' rewards gave back.
    cue.amount = std::max(0, -change(was.gold, now.gold) + rewards);
    emit(cue);
  }

  // The hero's hit points: a blow, or something that heals. Beaten, the hero
  // comes back with new hit points: that is no healing to show. Values that
  // change as the player changes screens are the hero's first (the class
  // chosen), no gain either.
  const bool started = input && !stayed;
  const std::int32_t hp = change(was.hp, now.hp);
  if (hp < 0 && !beaten) {
    Cue cue = at(CueKind::HeroHurt, hero_of(was.active));
    cue.screen = was.active, cue.amount = -hp;
    emit(cue);
  } else if (hp > 0 && !beaten && !started) {
    Cue cue = at(CueKind::HeroHealed, panel_of(facts_.hp_panels, now.active));
    cue.screen = now.active, cue.amount = hp;
    emit(cue);
  }
  if (const std::int32_t gold = change(was.gold, now.gold); gold != 0 && !started) {
    Cue cue = at(CueKind::GoldChanged, panel_of(facts_.gold_panels, now.active));
    cue.screen = now.active, cue.amount = gold;
    emit(cue);
  }

  if (clicked) {
    // The hub: an item chosen or refused, the potion drunk or refused.
    for (const GameFacts::ShopItem& item : facts_.items) {
      if (target != item.picture) continue;
      emit(at(now.chosen == item.id ? CueKind::ItemChosen : CueKind::NotEnoughGold, target));
    }
    if (target == facts_.potion) {
      if (hp > 0) {
        emit(at(CueKind::PotionDrunk, target));
      } else if (was.potion_enabled && !now.potion_enabled) {
        emit(at(CueKind::NotEnoughGold, target));
      }
    }
    // The slots: an item placed, or all of them emptied.
    bool cleared = false;
    Rect slots{};
    for (std::size_t i = 0; i < facts_.slots.size(); ++i) {
      const ui::Component* slot = facts_.slots[i];
      if (target == slot && now.slots[i].look && now.slots[i].look != was.slots[i].look) {
        emit(at(CueKind::ItemPlaced, slot));
      }
      if (!was.slots[i].free && now.slots[i].free) cleared = true;
      const Rect box = box_of(*slot);
      if (slots.empty()) {
        slots = box;
      } else {
        const int right = std::max(slots.x + slots.w, box.x + box.w), bottom = std::max(slots.y + slots.h, box.y + box.h);
        slots.x = std::min(slots.x, box.x), slots.y = std::min(slots.y, box.y);
        slots.w = right - slots.x, slots.h = bottom - slots.y;
      }
    }
    if (cleared) {
      Cue cue = at(CueKind::SlotsCleared, target);
      cue.where = slots;
      emit(cue);
    }
    if (is_button(*target)) {
      Cue cue = at(CueKind::Click, target);
      // A menu item lies in the menu bar, not on the screen.
      if (target->kind == ui::Kind::MenuItem) cue.where = {};
      emit(cue);
    }
  }
  if (was.message_open && !now.message_open) {
    Cue cue{.kind = CueKind::Click};
    cue.screen = now.active;
    emit(cue);
  }
}

}  // namespace frontend
