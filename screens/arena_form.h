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
  void build_arena(const ui::Wiring<TArenaForm, Rows>& wiring, const rules::ArenaDesign& design) {
    build(wiring);
    bind_arena(design);
  }

 private:
  void bind_arena(const rules::ArenaDesign& design);
};

// Reached only when an arena's design and its layout disagree; see ui::wire.
namespace arena_fault {
template <ui::wiring_fault::Name screen, ui::wiring_fault::Name component>
struct At {
  static constexpr bool a_component_the_arena_names_is_not_in_the_layout(std::string_view, std::string_view) {
    return ui::wiring_fault::stop_compiling(), false;
  }
  static constexpr bool an_arena_timer_or_enemy_has_no_handler_in_the_layout(std::string_view, std::string_view) {
    return ui::wiring_fault::stop_compiling(), false;
  }
  // `component` is the enemy's sprite, when it has one.
  static constexpr bool an_enemy_of_the_arena_leaves_a_name_or_its_step_unset(std::string_view, std::string_view) {
    return ui::wiring_fault::stop_compiling(), false;
  }
};
}  // namespace arena_fault

// One handler an arena's design gives it: the component whose row must name
// it, and what it runs.
struct ArenaHandler {
  std::string_view component;
  void (TArenaForm::*run)(int) = nullptr;
  int arg = 0;
};

// Every enemy's pursuit and fight timer and, where spells reach, every
// enemy's click and both spell icons.
consteval std::size_t arena_handler_count(const rules::ArenaDesign& design) {
  const bool spells = design.spells_reach();
  return design.enemies.size() * (spells ? 3 : 2) + (spells ? rules::kSpellCount : 0);
}

template <const rules::ArenaDesign& design>
consteval std::array<ArenaHandler, arena_handler_count(design)> arena_handlers() {
  std::array<ArenaHandler, arena_handler_count(design)> out{};
  std::size_t n = 0;
  const bool spells = design.spells_reach();
  for (std::size_t i = 0; i < design.enemies.size(); ++i) {
    const rules::EnemyDesign& e = design.enemies[i];
    const int enemy = static_cast<int>(i);
    out[n++] = {e.pursuit_timer, &TArenaForm::Pursue, enemy};
    out[n++] = {e.fight_timer, &TArenaForm::Fight, enemy};
    if (spells) out[n++] = {e.sprite, &TArenaForm::Cast, enemy};
  }
  if (spells) {
    for (int spell = 1; spell <= rules::kSpellCount; ++spell) {
      out[n++] = {rules::kSpellIcons[spell - 1], &TArenaForm::Arm, spell};
    }
  }
  return out;
}

// Every component the design names besides its handlers' (the hero, the
// beaten and living looks, the sheep, the gates); empty names are left out.
template <const rules::ArenaDesign& design>
consteval auto arena_pictures() {
  constexpr std::size_t kCount = 3 + design.enemies.size() + design.gates.size();
  std::array<std::string_view, kCount> out{};
  std::size_t n = 0;
  out[n++] = rules::kHeroSprite;
  for (const rules::EnemyDesign& e : design.enemies) out[n++] = e.beaten_picture;
  out[n++] = design.standing_picture;
  out[n++] = design.sheep;
  for (const rules::GateDesign& g : design.gates) out[n++] = g.sprite;
  return out;
}

template <std::size_t Rows>
constexpr const ui::Row* arena_row(const ui::Row (&rows)[Rows], std::string_view component) {
  for (const ui::Row& r : rows) {
    if (r.name == component) return &r;
  }
  return nullptr;
}

// The first of `handlers` whose row (nullptr for none) is `wrong`; their count if none is.
template <std::size_t Rows, std::size_t N>
consteval std::size_t first_arena_row(const ui::Row (&rows)[Rows], const std::array<ArenaHandler, N>& handlers,
                                      auto wrong) {
  for (std::size_t i = 0; i < N; ++i) {
    if (wrong(arena_row(rows, handlers[i].component))) return i;
  }
  return N;
}

// The first name of `names` that no row has; their count if every one is there.
template <std::size_t Rows, std::size_t N>
consteval std::size_t first_name_missing(const ui::Row (&rows)[Rows], const std::array<std::string_view, N>& names) {
  for (std::size_t i = 0; i < N; ++i) {
    if (!names[i].empty() && !arena_row(rows, names[i])) return i;
  }
  return N;
}

// The first enemy with a name or its step unset; their count if none is.
consteval std::size_t first_incomplete_enemy(const rules::ArenaDesign& design) {
  for (std::size_t i = 0; i < design.enemies.size(); ++i) {
    if (!design.enemies[i].complete()) return i;
  }
  return design.enemies.size();
}

// The bindings of an arena's handlers, each under the handler name its
// component's row gives.
template <const auto& rows, const rules::ArenaDesign& design>
inline constexpr auto kArenaBindings = [] {
  constexpr auto handlers = arena_handlers<design>();
  std::array<ui::Binding<TArenaForm>, handlers.size()> out{};
  for (std::size_t i = 0; i < handlers.size(); ++i) {
    const ui::Row* row = arena_row(rows, handlers[i].component);
    out[i] = {row ? row->handler : std::string_view{}, handlers[i].run, handlers[i].arg};
  }
  return out;
}();

// An arena layout wired to the handlers its design gives it. Every enemy has
// its names and its step; every component the design names is in the layout;
// each row of an arena handler must name a handler, and ui::wire then checks
// that no other row does. A fault's message names the screen and the
// component (or the enemy).
template <const ui::ScreenDesign& screen, const auto& rows, const rules::ArenaDesign& design>
consteval auto wire_arena() {
  constexpr std::string_view kScreen = screen.name;
  constexpr std::size_t kIncomplete = first_incomplete_enemy(design);
  if constexpr (kIncomplete < design.enemies.size()) {
    constexpr std::string_view kSprite = design.enemies[kIncomplete].sprite;
    constexpr std::string_view kEnemy = kSprite.empty() ? std::string_view{"an enemy with no sprite"} : kSprite;
    static_assert(
        arena_fault::At<kScreen, kEnemy>::an_enemy_of_the_arena_leaves_a_name_or_its_step_unset(kScreen, kEnemy));
  }
  constexpr auto handlers = arena_handlers<design>();
  constexpr std::size_t kMissing = first_arena_row(rows, handlers, [](const ui::Row* row) { return !row; });
  if constexpr (kMissing < handlers.size()) {
    constexpr std::string_view kComponent = handlers[kMissing].component;
    static_assert(arena_fault::At<kScreen, kComponent>::a_component_the_arena_names_is_not_in_the_layout(
        kScreen, kComponent));
  }
  constexpr auto pictures = arena_pictures<design>();
  constexpr std::size_t kPictureMissing = first_name_missing(rows, pictures);
  if constexpr (kPictureMissing < pictures.size()) {
    constexpr std::string_view kComponent = pictures[kPictureMissing];
    static_assert(arena_fault::At<kScreen, kComponent>::a_component_the_arena_names_is_not_in_the_layout(
        kScreen, kComponent));
  }
  constexpr std::size_t kSilent =
      first_arena_row(rows, handlers, [](const ui::Row* row) { return row && row->handler.empty(); });
  if constexpr (kSilent < handlers.size()) {
    constexpr std::string_view kComponent = handlers[kSilent].component;
    static_assert(arena_fault::At<kScreen, kComponent>::an_arena_timer_or_enemy_has_no_handler_in_the_layout(
        kScreen, kComponent));
  }
  return ui::wire<screen, rows, kArenaBindings<rows, design>>();
}
