// The game at start: only the splash shows, ten pursuit timers run and the hidden arenas' enemies gather.
#include <gtest/gtest.h>

#include <cstdlib>
#include <set>
#include <string>

#include "game_fixture.h"

namespace {

struct Chaser {
  const char* screen;
  const char* sprite;
  std::int32_t step;
};

// The enemies whose pursuit runs from the start, with their steps.
constexpr Chaser kEarlyChasers[] = {
    {"Form5", "Image3", 4}, {"Form5", "Image4", 3}, {"Form5", "Image5", 2}, {"Form7", "Image2", 2},
    {"Form7", "Image4", 6}, {"Form7", "Image5", 2}, {"Form9", "Image2", 2}, {"Form9", "Image4", 3},
    {"Form9", "Image5", 5}, {"Form9", "Image7", 4},
};

TEST(ArenaStart, OnlyTheSplashShowsAndExactlyTheTenPursuitTimersRun) {
  GameFixture f;
  std::set<std::string> showing, running;
  for (const auto& s : f.ui.screens()) {
    if (s->visible) showing.insert(s->name());
    for (const auto& c : s->components()) {
      if (c->kind == ui::Kind::Timer && c->enabled()) running.insert(s->name() + "." + c->name);
    }
  }
  EXPECT_EQ(showing, std::set<std::string>{"Form1"});
  EXPECT_EQ(running, (std::set<std::string>{"Form5.Timer1", "Form5.Timer2", "Form5.Timer3", "Form7.Timer1",
                                            "Form7.Timer3", "Form7.Timer4", "Form9.Timer1", "Form9.Timer2",
                                            "Form9.Timer3", "Form9.Timer4"}));

  // Within the longest of their periods every one of them has moved its enemy.
  std::vector<std::pair<std::int32_t, std::int32_t>> before;
  for (const Chaser& c : kEarlyChasers) before.emplace_back(f.at(c.screen, c.sprite).left, f.at(c.screen, c.sprite).top);
  f.wait(30);
  for (std::size_t i = 0; i < std::size(kEarlyChasers); ++i) {
    const ui::Component& e = f.at(kEarlyChasers[i].screen, kEarlyChasers[i].sprite);
    EXPECT_NE(std::make_pair(e.left, e.top), before[i]) << kEarlyChasers[i].screen << " " << kEarlyChasers[i].sprite;
  }
}

TEST(ArenaStart, HiddenArenasEnemiesGatherOnTheHerosDesignCornerAndKeepTheirDamage) {
  GameFixture f;
  f.wait(20000);
  for (const Chaser& c : kEarlyChasers) {
    const ui::Component& hero = f.at(c.screen, "Image1");
    const ui::Component& e = f.at(c.screen, c.sprite);
    // Never further than one step away: they swing about the corner.
    EXPECT_LE(std::abs(e.left - hero.left), c.step) << c.screen << " " << c.sprite;
    EXPECT_LE(std::abs(e.top - hero.top), c.step) << c.screen << " " << c.sprite;
  }
  EXPECT_EQ(f.at("Form5", "Image1").left, 232);
  EXPECT_EQ(f.at("Form9", "Image1").top, 72);
  EXPECT_EQ(f.var("Form5.EnemyDamage"), 3);
  EXPECT_EQ(f.var("Form7.EnemyDamage"), 8);
  EXPECT_EQ(f.var("Form9.EnemyDamage"), 6);
  EXPECT_EQ(f.var("Form6.EnemyDamage"), 0);
  EXPECT_EQ(f.var("Form8.BossDamage"), 0);
  // The enemies of the arenas that are never entered stand where they were made.
  EXPECT_EQ(f.at("Form6", "Image3").left, 344);
  EXPECT_EQ(f.at("Form8", "Image2").left, 544);
  EXPECT_EQ(f.at("Form10", "Image3").top, 104);
  EXPECT_EQ(f.at("Form11", "Image2").left, 168);
}

TEST(ArenaStart, CreationSetsTheStartValuesAndPutsTheThroneBehind) {
  GameFixture f;
  const std::pair<const char*, std::int32_t> values[] = {
      {"Form5.EnemyHp1", 400}, {"Form5.EnemyHp3", 400}, {"Form7.EnemyHp1", 650}, {"Form7.EnemyHp3", 650},
      {"Form8.BossHp", 3000},  {"Form10.BossHp", 2500}, {"Form11.BossHp", 10000}, {"Form6.EnemyHp1", 0},
      {"Form9.EnemyHp4", 0},   {"Form10.LeftBossMark", 0}, {"Form5.SpellArmed", 0},
  };
  for (const auto& [path, value] : values) EXPECT_EQ(f.var(path), value) << path;

  std::string order;
  for (const ui::Component* c : f.ui.find_screen("Form11")->drawing_order()) order += c->name + " ";
  EXPECT_EQ(order, "Image4 Image1 Image2 Label1 Image3 ");
}

}  // namespace
