// The pursuit rule on one arena of its own, built from a small layout with no screen of the game.
#include <gtest/gtest.h>

#include <string>

#include "rules/arena.h"
#include "rules/pursuit.h"
#include "rules/world.h"
#include "state/hero.h"
#include "ui/clock.h"
#include "ui/platform.h"

namespace {

using rules::Chase;

constexpr ui::Row kHubRows[] = {ui::picture("Image1", 0, 0, 50, 50)};
constexpr ui::Row kArenaRows[] = {
    ui::picture("Image1", 0, 0, 50, 50),
    ui::picture("Image2", 400, 400, 50, 50),
    ui::picture("Image3", 0, 0, 50, 50).hidden(),
    ui::timer("Timer1", 1, false, "Timer1Timer"),
    ui::timer("Timer2", 100, false, "Timer2Timer"),
};

// A hub and one arena whose single enemy, Image2, chases with `chase` and `step`.
struct RuleStage {
  explicit RuleStage(Chase chase, std::int32_t step)
      : enemy{"Image2", "EnemyHp1", "Timer1", "Timer2", step, chase, true, {0, 0, 0}, rules::FightEnd::EveryTick,
              "Image3", {}},
        design{.enemies = {&enemy, 1}, .damage = "EnemyDamage", .damage_value = 7} {
    world.hub = &ui.create_screen({.name = "Hub"}, kHubRows);
    world.hub_hero = &world.hub->at("Image1");
    arena.resolve(world, ui.create_screen({.name = "Arena"}, kArenaRows), design);
  }

  ui::VirtualClock clock;
  ui::Platform ui{clock, nullptr};
  state::Hero hero;
  rules::World world{ui, hero};
  rules::EnemyDesign enemy;
  rules::ArenaDesign design;
  rules::Arena arena;
};

struct PursuitCase {
  Chase chase;
  std::int32_t hero_dx, hero_dy;  // hero's corner against the enemy's
  std::int32_t inherited;         // ChaseDir before the tick
  std::int32_t dir;               // ChaseDir after it
  std::int32_t move_x, move_y;
};

constexpr PursuitCase kCases[] = {
    // Eight directions, step 5: each case makes its own move.
    {Chase::Eight, -30, +30, 0, 1, -5, +5},
    {Chase::Eight, -30, -30, 0, 2, -5, -5},
    {Chase::Eight, +30, -30, 0, 3, +5, -5},
    {Chase::Eight, +30, +30, 0, 4, +5, +5},
    {Chase::Eight, -30, 0, 0, 5, -5, 0},
    {Chase::Eight, +30, 0, 0, 6, +5, 0},
    {Chase::Eight, 0, -30, 0, 7, 0, -5},
    {Chase::Eight, 0, +30, 0, 8, 0, +5},
    // On the hero's corner: whatever the last tick anywhere chose.
    {Chase::Eight, 0, 0, 3, 3, +5, -5},
    {Chase::Eight, 0, 0, 7, 7, 0, -5},
    {Chase::Eight, 0, 0, 0, 0, 0, 0},
    // Right-first steps only right where the others step right and down.
    {Chase::EightRightFirst, +30, +30, 0, 4, +5, 0},
    {Chase::EightRightFirst, -30, +30, 0, 1, -5, +5},
    // Four diagonals only; a shared row or column keeps the last case, and
    // a straight case inherited moves nothing.
    {Chase::Four, +30, +30, 0, 4, +5, +5},
    {Chase::Four, +30, 0, 2, 2, -5, -5},
    {Chase::Four, +30, 0, 6, 6, 0, 0},
};

TEST(PursuitRule, EachTickMovesTheEnemyByTheCaseItFindsOrInherits) {
  for (const PursuitCase& c : kCases) {
    RuleStage s(c.chase, 5);
    rules::Enemy& enemy = s.arena.enemies.front();
    s.arena.hero->left = 400 + c.hero_dx;
    s.arena.hero->top = 400 + c.hero_dy;
    s.hero.ChaseDir = c.inherited;
    rules::pursuit_tick(s.arena, enemy);
    const std::string where = "chase " + std::to_string(static_cast<int>(c.chase)) + " hero " +
                              std::to_string(c.hero_dx) + "," + std::to_string(c.hero_dy) + " inherited " +
                              std::to_string(c.inherited);
    EXPECT_EQ(s.hero.ChaseDir, c.dir) << where;
    EXPECT_EQ(enemy.sprite->left, 400 + c.move_x) << where;
    EXPECT_EQ(enemy.sprite->top, 400 + c.move_y) << where;
    EXPECT_EQ(s.hero.EnemyStep, 5) << where;
    EXPECT_EQ(*s.arena.damage, 7) << where;
  }
}

}  // namespace
