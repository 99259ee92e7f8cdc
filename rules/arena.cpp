// Looking an arena's names up once, binding its handlers, and the set-up helpers every arena shares.
#include "rules/arena.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "rules/combat.h"
#include "rules/pursuit.h"
#include "rules/spells.h"
#include "rules/world.h"

namespace rules {
namespace {

constexpr std::string_view kHeroSprite = "Image1";

[[noreturn]] void broken_arena(const ui::Screen& screen, std::string_view what, std::string_view name) {
  std::fprintf(stderr, "orbovarn: broken arena %s: %.*s %.*s\n", screen.name().c_str(), static_cast<int>(what.size()),
               what.data(), static_cast<int>(name.size()), name.data());
  std::exit(1);
}

std::int32_t* variable_of(const ui::Screen& screen, std::string_view name) {
  std::int32_t* v = screen.variable(name);
  if (!v) broken_arena(screen, "no variable", name);
  return v;
}

ui::Component* component_of(const ui::Screen& screen, std::string_view name) {
  ui::Component* c = screen.find(name);
  if (!c) broken_arena(screen, "no component", name);
  return c;
}

ui::Component* optional_component(const ui::Screen& screen, std::string_view name) {
  return name.empty() ? nullptr : component_of(screen, name);
}

// Timer2 before Timer10: shorter names first, then by text.
bool by_number(const ui::Component* a, const ui::Component* b) {
  if (a->name.size() != b->name.size()) return a->name.size() < b->name.size();
  return a->name < b->name;
}

// The handler name the layout gives the row called `component`, or none.
std::string_view handler_of(std::span<const ui::Row> layout, std::string_view component) {
  for (const ui::Row& row : layout) {
    if (row.name == component) return row.handler;
  }
  return {};
}

}  // namespace

void Arena::resolve(World& w, ui::Screen& s, const ArenaDesign& plan) {
  world = &w;
  design = &plan;
  screen = &s;
  hero = component_of(s, kHeroSprite);
  damage = variable_of(s, plan.damage);
  enemies.clear();
  timers.clear();
  for (const EnemyDesign& e : plan.enemies) {
    Enemy& enemy = enemies.emplace_back();
    enemy.design = &e;
    enemy.sprite = component_of(s, e.sprite);
    enemy.hp = variable_of(s, e.hp);
    enemy.pursuit_timer = component_of(s, e.pursuit_timer);
    enemy.fight_timer = component_of(s, e.fight_timer);
    enemy.beaten_picture = component_of(s, e.beaten_picture);
    enemy.mark = e.reward.mark.empty() ? nullptr : variable_of(s, e.reward.mark);
    timers.push_back(enemy.pursuit_timer);
    timers.push_back(enemy.fight_timer);
  }
  std::sort(timers.begin(), timers.end(), by_number);
  standing_picture = optional_component(s, plan.standing_picture);
  sheep = optional_component(s, plan.sheep);
  spell_armed = sheep ? variable_of(s, "SpellArmed") : nullptr;
  gates.clear();
  for (const GateDesign& gate : plan.gates) gates.push_back({component_of(s, gate.sprite), gate.setup});
}

ui::Handlers arena_handlers(Arena& arena, const ArenaDesign& design, std::span<const ui::Row> layout) {
  ui::Handlers handlers;
  auto bind = [&](std::string_view component, std::function<void()> fn) {
    const std::string_view name = handler_of(layout, component);
    if (!name.empty()) handlers.emplace_back(name, std::move(fn));
  };
  for (std::size_t i = 0; i < design.enemies.size(); ++i) {
    const EnemyDesign& e = design.enemies[i];
    bind(e.pursuit_timer, [&arena, i] { pursuit_tick(arena, arena.enemies[i]); });
    bind(e.fight_timer, [&arena, i] { fight_tick(arena, arena.enemies[i]); });
    // Bosses have no click handler in their layout.
    bind(e.sprite, [&arena, i] { cast(arena, arena.enemies[i]); });
  }
  if (!design.sheep.empty()) {
    for (std::int32_t spell = 1; spell <= 2; ++spell) {
      bind(kSpellIcons[spell - 1], [&arena, spell] { arm(arena, spell); });
    }
  }
  return handlers;
}

void switch_timers(Arena& arena, bool on) {
  for (ui::Component* t : arena.timers) t->set_enabled(on);
}

void stand_enemies(Arena& arena) {
  if (!arena.standing_picture) return;
  for (const Enemy& e : arena.enemies) ui::Platform::copy_picture(*e.sprite, *arena.standing_picture);
}

void revive(Arena& arena) {
  for (const Enemy& e : arena.enemies) *e.hp = arena.design->revive_hp;
}

}  // namespace rules
