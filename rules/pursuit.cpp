// The pursuit tick shared by every enemy and boss.
#include "rules/pursuit.h"

#include "rules/world.h"
#include "state/saturating.h"

namespace rules {
namespace {

// Sign of the change of Left and of Top for each direction case.
struct Move {
  std::int8_t dx, dy;
};
constexpr Move kMoves[] = {
    {0, 0},                                     // none yet
    {-1, +1}, {-1, -1}, {+1, -1}, {+1, +1},     // diagonals: 1 to 4
    {-1, 0},  {+1, 0},  {0, -1},  {0, +1},      // straight: 5 to 8
};
constexpr std::int32_t kLastDiagonal = 4;
constexpr std::int32_t kLastCase = 8;

std::int32_t direction(const ui::Component& hero, const ui::Component& enemy, Chase chase, std::int32_t inherited) {
  const bool left = hero.left < enemy.left, right = hero.left > enemy.left;
  const bool above = hero.top < enemy.top, below = hero.top > enemy.top;
  if (left && below) return 1;
  if (left && above) return 2;
  if (right && above) return 3;
  if (right && below) return 4;
  if (chase == Chase::Four) return inherited;
  if (left) return 5;
  if (right) return 6;
  if (above) return 7;
  if (below) return 8;
  return inherited;
}

void step_along(std::int32_t& coordinate, std::int8_t sign, std::int32_t step) {
  if (sign < 0) state::take_from(coordinate, step);
  if (sign > 0) state::add_to(coordinate, step);
}

}  // namespace

void pursuit_tick(Arena& arena, const Enemy& enemy) {
  state::Hero& h = arena.world->hero;
  const EnemyDesign& design = *enemy.design;
  h.EnemyStep = design.step;
  if (design.keeps_damage) *arena.damage = arena.design->damage_value;
  h.ChaseDir = direction(*arena.hero, *enemy.sprite, design.chase, h.ChaseDir);

  const std::int32_t dir = h.ChaseDir;
  const std::int32_t last = design.chase == Chase::Four ? kLastDiagonal : kLastCase;
  if (dir < 1 || dir > last) return;
  Move move = kMoves[dir];
  // The first warrior goes right first and only then down.
  if (design.chase == Chase::EightRightFirst && dir == 4) move.dy = 0;
  step_along(enemy.sprite->left, move.dx, h.EnemyStep);
  step_along(enemy.sprite->top, move.dy, h.EnemyStep);
}

}  // namespace rules
