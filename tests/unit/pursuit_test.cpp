// Enemy pursuit: direction cases, the inherited direction, the first warrior's and the bosses' ways, swinging.
#include <gtest/gtest.h>

#include "arena_fixture.h"

namespace {

struct PursuitCase {
  const char* screen;
  const char* timer;
  const char* sprite;
  std::int32_t hero_dx, hero_dy;  // hero's corner against the enemy's
  std::int32_t inherited;         // ChaseDir before the tick
  std::int32_t dir;               // ChaseDir after it
  std::int32_t move_x, move_y;
};

constexpr PursuitCase kCases[] = {
    // The eight directions and the inherited case are the rule's own
    // (tests/rules); here each arena's enemies follow their designs.
    {"Form9", "Timer3", "Image5", -30, +30, 0, 1, -5, +5},
    // The first warrior steps only right where others step right and down.
    {"Form5", "Timer1", "Image3", +30, +30, 0, 4, +4, 0},
    {"Form5", "Timer1", "Image3", 0, 0, 4, 4, +4, 0},
    {"Form5", "Timer1", "Image3", -30, +30, 0, 1, -4, +4},
    {"Form5", "Timer2", "Image4", +30, +30, 0, 4, +3, +3},
    // Bosses know four diagonals; a shared row or column keeps the last one.
    {"Form8", "Timer1", "Image2", +30, +30, 0, 4, +1, +1},
    {"Form8", "Timer1", "Image2", +30, 0, 2, 2, -1, -1},
    {"Form8", "Timer1", "Image2", +30, 0, 6, 6, 0, 0},
    {"Form8", "Timer1", "Image2", 0, 0, 0, 0, 0, 0},
    {"Form10", "Timer1", "Image3", -30, -30, 0, 2, -3, -3},
    {"Form11", "Timer1", "Image2", 0, +30, 3, 3, +2, -2},
    {"Form11", "Timer1", "Image2", -30, +30, 0, 1, -2, +2},
    {"Form11", "Timer1", "Image2", 0, +30, 8, 8, 0, 0},
};

TEST(Pursuit, EachTickMovesItsEnemyByTheCaseItFindsOrInherits) {
  for (const PursuitCase& c : kCases) {
    ArenaFixture f;
    ui::Component& enemy = f.at(c.screen, c.sprite);
    f.place(enemy, 400, 400);
    f.place(f.at(c.screen, "Image1"), 400 + c.hero_dx, 400 + c.hero_dy);
    f.game.hero.ChaseDir = c.inherited;
    f.tick(c.screen, c.timer);
    const std::string where = std::string(c.screen) + " " + c.sprite + " hero " + std::to_string(c.hero_dx) + "," +
                              std::to_string(c.hero_dy) + " inherited " + std::to_string(c.inherited);
    EXPECT_EQ(f.game.hero.ChaseDir, c.dir) << where;
    EXPECT_EQ(enemy.left, 400 + c.move_x) << where;
    EXPECT_EQ(enemy.top, 400 + c.move_y) << where;
  }
}

TEST(Pursuit, AnEnemyOnTheHerosCornerJittersInTheDirectionAnotherEnemyChose) {
  ArenaFixture f;
  ui::Component& hero = f.at("Form9", "Image1");
  ui::Component& on_corner = f.at("Form9", "Image2");
  f.place(hero, 300, 300);
  f.place(on_corner, 300, 300);
  f.place(f.at("Form9", "Image5"), 200, 400);  // hero right of and above it: case 3
  f.tick("Form9", "Timer3");
  f.tick("Form9", "Timer1");
  EXPECT_EQ(f.game.hero.EnemyStep, 2);
  EXPECT_EQ(std::make_pair(on_corner.left, on_corner.top), std::make_pair(302, 298));
  f.tick("Form9", "Timer1");  // the hero is now left of and below it: back to the corner
  EXPECT_EQ(std::make_pair(on_corner.left, on_corner.top), std::make_pair(300, 300));
  EXPECT_EQ(f.game.hero.ChaseDir, 1);
}

TEST(Pursuit, AStepLargerThanTheGapSwingsTheEnemyAcrossTheHerosColumn) {
  ArenaFixture f;
  ui::Component& block = f.at("Form7", "Image4");  // step 6
  f.place(f.at("Form7", "Image1"), 300, 300);
  f.place(block, 296, 300);
  std::vector<std::int32_t> lefts;
  for (int i = 0; i < 4; ++i) {
    f.tick("Form7", "Timer3");
    lefts.push_back(block.left);
  }
  EXPECT_EQ(lefts, (std::vector<std::int32_t>{302, 296, 302, 296}));
  EXPECT_EQ(block.top, 300);
}

TEST(Pursuit, OnlyTheFirstPursuitTimerOfAnArenaWritesItsDamage) {
  ArenaFixture f;
  f.var("Form5.EnemyDamage") = 0;
  f.tick("Form5", "Timer2");
  f.tick("Form5", "Timer3");
  EXPECT_EQ(f.var("Form5.EnemyDamage"), 0);
  f.tick("Form5", "Timer1");
  EXPECT_EQ(f.var("Form5.EnemyDamage"), 3);
  f.tick("Form8", "Timer1");
  f.tick("Form10", "Timer1");
  f.tick("Form11", "Timer1");
  EXPECT_EQ(f.var("Form8.BossDamage"), 25);
  EXPECT_EQ(f.var("Form10.BossDamage"), 29);
  EXPECT_EQ(f.var("Form11.BossDamage"), 35);
}

TEST(Pursuit, EnemiesPassTheScreensEdgeWithoutStopping) {
  ArenaFixture f;
  f.place(f.at("Form9", "Image1"), -500, 100);
  ui::Component& slime = f.at("Form9", "Image2");
  f.place(slime, 0, 100);
  f.tick("Form9", "Timer1");
  EXPECT_EQ(slime.left, -2);
}

}  // namespace
