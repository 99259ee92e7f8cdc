// What every arena unit shares: its arena rules, with their handlers bound to its layout.
#pragma once

#include <array>
#include <cstddef>
#include <string_view>

#include "rules/arena.h"
#include "rules/spells.h"
#include "screens/form_base.h"

struct TArenaForm : TFormBase {
  using TFormBase::TFormBase;

  // The walk and the gate tests; an arena with more to do on a key adds it.
  virtual void FormKeyDown(int key);

  // The arena's handlers: an enemy's pursuit and fight timers, a click on an
  // enemy, and the two spell icons (spell 1 or 2).
  void Pursue(int enemy);
  void Fight(int enemy);
  void Cast(int enemy);
  void Arm(int spell);

  rules::Arena arena;

 protected:
  // Builds the screen with the arena's handlers, declares the variables the
  // design names, looks its names up and routes its keys to FormKeyDown.
  template <std::size_t Rows>
  void build_arena(const ui::ScreenDesign& form, const ui::Wiring<TArenaForm, Rows>& wiring,
                   const rules::ArenaDesign& design) {
    build(form, wiring);
    bind_arena(design);
  }

 private:
  void bind_arena(const rules::ArenaDesign& design);
};

// Reached only when an arena's design and its layout disagree; see ui::wire.
namespace arena_fault {
void a_component_the_arena_names_is_not_in_the_layout();
void an_arena_timer_or_enemy_has_no_handler_in_the_layout();
void an_arena_has_more_handlers_than_kMostArenaHandlers();
}  // namespace arena_fault

inline constexpr std::size_t kMostArenaHandlers = 16;

// The bindings of an arena's handlers, found from its design: every enemy's
// pursuit and fight timer and, where spells reach (the arena has a sheep),
// every enemy's click and both spell icons. Each of those rows must name a
// handler; ui::wire then checks that no other row does.
template <std::size_t Rows>
consteval std::array<ui::Binding<TArenaForm>, kMostArenaHandlers> arena_bindings(const ui::Row (&rows)[Rows],
                                                                                const rules::ArenaDesign& design) {
  std::array<ui::Binding<TArenaForm>, kMostArenaHandlers> out{};
  std::size_t n = 0;
  auto bind = [&](std::string_view component, void (TArenaForm::*handler)(int), int arg) {
    const ui::Row* row = nullptr;
    for (const ui::Row& r : rows) {
      if (r.name == component) row = &r;
    }
    if (!row) arena_fault::a_component_the_arena_names_is_not_in_the_layout();
    if (row->handler.empty()) arena_fault::an_arena_timer_or_enemy_has_no_handler_in_the_layout();
    if (n == out.size()) arena_fault::an_arena_has_more_handlers_than_kMostArenaHandlers();
    out[n++] = {row->handler, handler, arg};
  };
  const bool spells = !design.sheep.empty();
  for (std::size_t i = 0; i < design.enemies.size(); ++i) {
    const rules::EnemyDesign& e = design.enemies[i];
    const int enemy = static_cast<int>(i);
    bind(e.pursuit_timer, &TArenaForm::Pursue, enemy);
    bind(e.fight_timer, &TArenaForm::Fight, enemy);
    if (spells) bind(e.sprite, &TArenaForm::Cast, enemy);
  }
  if (spells) {
    for (int spell = 1; spell <= 2; ++spell) bind(rules::kSpellIcons[spell - 1], &TArenaForm::Arm, spell);
  }
  return out;
}

// An arena layout wired to the handlers its design gives it.
template <std::size_t Rows>
consteval ui::Wiring<TArenaForm, Rows> wire_arena(const ui::Row (&rows)[Rows], const rules::ArenaDesign& design) {
  return ui::wire<TArenaForm>(rows, arena_bindings(rows, design));
}
