// Looking an arena's names up once, declaring its variables, and the set-up helpers every arena shares.
#include "rules/arena.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>

#include "rules/world.h"

namespace rules {
namespace {

[[noreturn]] void broken_arena(const ui::Screen& screen, std::string_view what, std::string_view name) {
  std::fprintf(stderr, "orbovarn: broken arena %s: %.*s %.*s\n", screen.name().c_str(), static_cast<int>(what.size()),
               what.data(), static_cast<int>(name.size()), name.data());
  std::exit(1);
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

}  // namespace

void Arena::resolve(World& w, ui::Screen& s, const ArenaDesign& plan) {
  world = &w;
  design = &plan;
  screen = &s;
  hero = component_of(s, kHeroSprite);
  damage = &s.declare(plan.damage);
  enemies.clear();
  timers.clear();
  for (const EnemyDesign& e : plan.enemies) {
    Enemy& enemy = enemies.emplace_back();
    enemy.design = &e;
    enemy.sprite = component_of(s, e.sprite);
    enemy.hp = &s.declare(e.hp);
    enemy.pursuit_timer = component_of(s, e.pursuit_timer);
    enemy.fight_timer = component_of(s, e.fight_timer);
    enemy.beaten_picture = component_of(s, e.beaten_picture);
    enemy.mark = e.reward.mark.empty() ? nullptr : &s.declare(e.reward.mark);
    timers.push_back(enemy.pursuit_timer);
    timers.push_back(enemy.fight_timer);
  }
  std::sort(timers.begin(), timers.end(), by_number);
  standing_picture = optional_component(s, plan.standing_picture);
  sheep = optional_component(s, plan.sheep);
  spell_armed = plan.spells_reach() ? &s.declare(kSpellArmed) : nullptr;
  gates.clear();
  for (const GateDesign& gate : plan.gates) gates.push_back({component_of(s, gate.sprite), gate.setup});
}

void switch_timers(Arena& arena, bool on) {
  for (ui::Component* t : arena.timers) t->set_enabled(on);
}

void stand_enemies(Arena& arena) {
  if (!arena.standing_picture) return;
  for (const Enemy& e : arena.enemies) ui::Platform::copy_picture(*e.sprite, *arena.standing_picture);
}

void revive(Arena& arena) {
  for (const Enemy& e : arena.enemies) *e.hp = arena.design->full_hp;
}

}  // namespace rules
