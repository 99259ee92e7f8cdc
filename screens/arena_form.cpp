// Building an arena unit's screen with its rules bound.
#include "screens/arena_form.h"

#include "screens/game.h"
#include "rules/gates.h"

void TArenaForm::FormKeyDown(int key) { rules::arena_key(arena, key); }

void TArenaForm::build_arena(const ui::ScreenSpec& form, std::span<const ui::Row> layout,
                             const rules::ArenaDesign& design, Variables variables) {
  build(form, layout, rules::arena_handlers(arena, design, layout));
  for (const auto& [name, variable] : variables) screen->expose(std::string(name), variable);
  arena.resolve(g.world, *screen, design);
  screen->on_key = [this](int key) { FormKeyDown(key); };
}
