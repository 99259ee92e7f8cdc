// The final boss: entry, the chase, the fight, the hero's defeat, the victory and both at once.
#include <gtest/gtest.h>

#include "arena_fixture.h"
#include "ui/keys.h"

namespace {

// Plays the last arena, Form11, through its own entry and timers: two tests let simulated time
// run, two fire a single Timer2 tick by hand after setting hit points, attack and position. In a
// blow both sides lose hit points, and the hero's defeat and the demon's end are each settled in
// that same tick. The host records message texts and the screen active at the time, which tells
// the outcomes apart.
struct FinalFixture : ArenaFixture {
  // Built after the base fixture, so `ui` already exists when the host registers itself with it.
  NotingHost host{ui};
  ui::Component& hero() { return at("Form11", "Image1"); }
  ui::Component& demon() { return at("Form11", "Image2"); }
};

TEST(FinalBoss, EntryPlacesTheHeroStartsBothTimersAndTheDemonComesDiagonally) {
  FinalFixture f;
  f.game.Form11.enter_from_hub();
  EXPECT_EQ(f.showing(), "Form11");
  EXPECT_EQ(f.picture("Form11", "Image1"), "hero_human");
  EXPECT_EQ(std::make_pair(f.hero().left, f.hero().top), std::make_pair(150, 300));
  EXPECT_EQ(f.timers_on("Form11"), (std::vector<std::string>{"Timer1", "Timer2"}));
  f.wait(10);
  EXPECT_EQ(std::make_pair(f.demon().left, f.demon().top), std::make_pair(166, 66));
  EXPECT_EQ(f.var("Form11.BossDamage"), 35);
  EXPECT_EQ(f.game.hero.ChaseDir, 1);
}

TEST(FinalBoss, AWholeFightFromEntryToVictory) {
  FinalFixture f;
  // Four blows of 2500 use up exactly the demon's 10000 hit points.
  f.game.hero.HeroAttack = 2500;
  f.game.Form11.enter_from_hub();
  // Level with the hero's Left, the demon takes the straight direction the
  // hidden arenas' chasers leave behind, which it cannot follow: it waits.
  f.wait(200);
  // Eight more steps of 2 from 166, 66: Left reaches the hero's 150 and Top 82, then nothing
  // moves.
  EXPECT_EQ(std::make_pair(f.demon().left, f.demon().top), std::make_pair(150, 82));
  f.ui.key_down(ui::keys::kRight);  // a step aside, and it comes on, swinging about Left 165
  f.wait(590);
  // 59 steps of 2 take Top from 82 to 200. Left ends on 164 rather than 166 because the number of
  // steps is odd.
  EXPECT_EQ(std::make_pair(f.demon().left, f.demon().top), std::make_pair(164, 200));
  EXPECT_EQ(f.game.hero.HeroHp, 1000);
  f.wait(300);  // blows at 0.8, 0.9 and 1.0 s
  // Three blows of 35 from 1000. The fourth, which fells the demon, still costs 35 and leaves 860.
  EXPECT_EQ(f.game.hero.HeroHp, 895);
  EXPECT_EQ(f.var("Form11.BossHp"), 2500);
  EXPECT_TRUE(f.host.messages.empty());
  f.wait(1000);
  EXPECT_EQ(f.host.messages, std::vector<std::string>{"you are win"});
  EXPECT_EQ(f.host.showing_during, std::vector<std::string>{"Form11"});
  EXPECT_EQ(f.var("Form11.BossHp"), 0);
  EXPECT_EQ(f.game.hero.HeroHp, 860);
  EXPECT_EQ(f.at("Form11", "Panel1").caption, "860");
  EXPECT_EQ(f.game.hero.Gold, 1000) << "no reward";
  EXPECT_EQ(f.picture("Form11", "Image2"), "rift");
  EXPECT_TRUE(f.timers_on("Form11").empty());
  EXPECT_FALSE(f.ui.find_screen("Form11")->visible);
  EXPECT_EQ(f.showing(), "none");
  EXPECT_TRUE(f.ui.quit_requested());
}

TEST(FinalBoss, ABeatenHeroGoesHomeAndANewVisitStartsAfresh) {
  FinalFixture f;
  f.game.Form11.enter_from_hub();
  f.game.hero.HeroHp = 30;
  f.game.hero.HeroAttack = 500;
  // No time passes here, so the damage that the pursuit has set after 10 ms in the first test is
  // put in by hand.
  f.var("Form11.BossDamage") = 35;
  f.place(f.demon(), 100, 250);
  f.tick("Form11", "Timer2");
  EXPECT_EQ(f.showing(), "Form3");
  // 30 - 35 = -5, and the defeat adds 500 to that rather than setting a fixed value. It also takes
  // 1000 gold.
  EXPECT_EQ(f.game.hero.HeroHp, 495);
  EXPECT_EQ(f.game.hero.Gold, 0);
  EXPECT_EQ(std::make_pair(f.hub_hero().left, f.hub_hero().top), std::make_pair(360, 240));
  EXPECT_EQ(f.var("Form11.BossHp"), 9500);
  EXPECT_TRUE(f.timers_on("Form11").empty());
  EXPECT_TRUE(f.host.messages.empty());

  // Moved off the entry position so that the next entry has to put the hero back.
  f.place(f.hero(), 400, 400);
  f.game.Form11.enter_from_hub();
  EXPECT_EQ(f.var("Form11.BossHp"), 10000);
  EXPECT_EQ(std::make_pair(f.hero().left, f.hero().top), std::make_pair(150, 300));
  // Entry restores the demon's hit points but not its position.
  EXPECT_EQ(std::make_pair(f.demon().left, f.demon().top), std::make_pair(100, 250));
}

TEST(FinalBoss, OneBlowBeatingBothLeavesTheHubShowingAndTheDemonCanBeFoughtAgain) {
  FinalFixture f;
  f.game.Form11.enter_from_hub();
  f.game.hero.HeroHp = 30;
  f.game.hero.HeroAttack = 10000;
  f.game.hero.Gold = 1500;
  f.var("Form11.BossDamage") = 35;
  f.place(f.demon(), 100, 250);
  f.tick("Form11", "Timer2");
  EXPECT_EQ(f.host.messages, std::vector<std::string>{"you are win"});
  // The defeat has already switched to the hub when the victory message appears.
  EXPECT_EQ(f.host.showing_during, std::vector<std::string>{"Form3"});
  EXPECT_EQ(f.showing(), "Form3");
  EXPECT_FALSE(f.ui.quit_requested());
  EXPECT_EQ(f.game.hero.HeroHp, 495);
  EXPECT_EQ(f.game.hero.Gold, 500);
  EXPECT_EQ(f.picture("Form11", "Image2"), "rift");

  f.game.Form11.enter_from_hub();
  EXPECT_EQ(f.showing(), "Form11");
  EXPECT_EQ(f.var("Form11.BossHp"), 10000);
  EXPECT_EQ(f.timers_on("Form11"), (std::vector<std::string>{"Timer1", "Timer2"}));
  // The new visit refills the hit points but keeps the picture of the beaten demon.
  EXPECT_EQ(f.picture("Form11", "Image2"), "rift");
}

}  // namespace
