// Binding an arena unit's screen to its rules.
#include "screens/arena_form.h"

#include "rules/combat.h"
#include "rules/gates.h"
#include "rules/pursuit.h"
#include "screens/game.h"

void TArenaForm::FormKeyDown(int key) { rules::arena_key(arena, key); }

void TArenaForm::Pursue(int enemy) { rules::pursuit_tick(arena, arena.enemies[enemy]); }
void TArenaForm::Fight(int enemy) { rules::fight_tick(arena, arena.enemies[enemy]); }
void TArenaForm::Cast(int enemy) { rules::cast(arena, arena.enemies[enemy]); }
void TArenaForm::Arm(int spell) { rules::arm(arena, spell); }

void TArenaForm::bind_arena(const rules::ArenaDesign& design) {
  arena.resolve(g.world, *screen, design);
  screen->on_key = [this](int key) { FormKeyDown(key); };
}
