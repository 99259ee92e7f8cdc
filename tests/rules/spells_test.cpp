// Spells: arming with enough gold, casting by clicking an enemy, the sheep, and what a click cannot reach.
#include <gtest/gtest.h>

#include "arena_stage.h"
#include "screens/warriors.h"

namespace {

struct SpellFixture : ArenaStage {
  using ArenaStage::ArenaStage;

  // Shows an arena with its two spell icons clickable and one enemy in the open.
  void open(const char* screen, const char* enemy, std::int32_t left, std::int32_t top) {
    stand_in(screen);
    for (const char* icon : {"Image42", "Image43"}) {
      at(screen, icon).visible = true;
      at(screen, icon).set_enabled(true);
    }
    place(at(screen, "Image1"), 900, 650);
    place(at(screen, enemy), left, top);
  }
};

struct Target {
  const char* screen;
  const char* enemy;
  const char* hp;
  std::int32_t left, top;  // a spot no later sprite covers
};

constexpr Target kTargets[] = {
    {"Form5", "Image5", "Form5.EnemyHp3", 300, 500},
    {"Form6", "Image4", "Form6.EnemyHp2", 400, 450},
    {"Form7", "Image4", "Form7.EnemyHp2", 400, 450},
    {"Form9", "Image7", "Form9.EnemyHp4", 500, 250},
};

TEST(Spells, EachSpellArenaCastsBothSpellsOnItsEnemies) {
  for (const Target& t : kTargets) {
    SpellFixture f{t.screen};
    f.open(t.screen, t.enemy, t.left, t.top);
    const std::string armed = std::string(t.screen) + ".SpellArmed";
    f.var(t.hp) = 1000;

    f.click("Image42");
    EXPECT_EQ(f.var(armed), 1) << t.screen;
    EXPECT_EQ(f.hero.Gold, 1000) << "arming is free";
    f.click(t.enemy);
    EXPECT_EQ(f.var(t.hp), 600) << t.screen;
    EXPECT_EQ(f.hero.Gold, 800);
    EXPECT_EQ(f.var(armed), 0);

    f.click("Image43");
    f.click(t.enemy);
    EXPECT_EQ(f.var(t.hp), 100) << t.screen;
    EXPECT_EQ(f.hero.Gold, 600);
    EXPECT_EQ(f.at("Form3", "Panel2").caption, "600");
    EXPECT_EQ(f.picture(t.screen, t.enemy), "sheep") << t.screen;
    EXPECT_EQ(f.var(armed), 0);
  }
}

TEST(Spells, ArmingNeedsTwoHundredGoldButACastNeverLooksAtTheGoldLeft) {
  SpellFixture f{"Form5", "Form7"};
  f.open("Form5", "Image3", 300, 500);
  f.hero.Gold = 199;
  f.click("Image42");
  EXPECT_EQ(f.var("Form5.SpellArmed"), 0);
  f.click("Image3");
  EXPECT_EQ(f.var("Form5.EnemyHp1"), 400);
  EXPECT_EQ(f.hero.Gold, 199);

  f.hero.Gold = 200;
  f.click("Image43");
  f.click("Image42");  // a new arming replaces the old
  EXPECT_EQ(f.var("Form5.SpellArmed"), 1);
  f.hero.Gold = 150;  // say a defeat took it since
  f.click("Image3");
  EXPECT_EQ(f.hero.Gold, -50);
  EXPECT_EQ(f.at("Form7", "Panel2").caption, "-50");
  EXPECT_EQ(f.var("Form5.EnemyHp1"), 0);
  EXPECT_EQ(f.picture("Form5", "Image3"), "warrior");
  f.click("Image3");  // one arming, one cast
  EXPECT_EQ(f.hero.Gold, -50);
  EXPECT_EQ(f.var("Form5.EnemyHp1"), 0);
}

TEST(Spells, TheSheepFightsOnAndABeatenEnemyCanBeCastOnForNoSecondReward) {
  SpellFixture f{"Form5"};
  f.open("Form5", "Image4", 300, 500);
  f.var("Form5.EnemyHp2") = 400;
  f.click("Image43");
  f.click("Image4");
  EXPECT_EQ(f.picture("Form5", "Image4"), "sheep");
  EXPECT_EQ(f.var("Form5.EnemyHp2"), -100);
  EXPECT_EQ(f.hero.Gold, 800);

  f.wait(100);  // it chases on, and its every-tick fight beats it wherever it stands
  EXPECT_GT(f.at("Form5", "Image4").left, 300);
  EXPECT_EQ(f.picture("Form5", "Image4"), "warrior_fallen");
  EXPECT_EQ(f.hero.Gold, 950);

  f.click("Image43");
  f.click("Image4");
  EXPECT_EQ(f.picture("Form5", "Image4"), "sheep");
  EXPECT_EQ(f.var("Form5.EnemyHp2"), -600);
  f.wait(300);
  EXPECT_EQ(f.hero.Gold, 750);
}

TEST(Spells, AnArmedSpellBelongsToItsArenaAndOutlastsTheVisit) {
  SpellFixture f{"Form5", "Form7"};
  f.open("Form5", "Image3", 300, 500);
  f.click("Image42");
  EXPECT_EQ(f.var("Form7.SpellArmed"), 0);
  f.place(f.at("Form5", "Image1"), 20, 300);  // home through the exit
  f.ui.key_down(0);
  ASSERT_EQ(f.showing(), "Form3");
  f.form<TForm5>().enter_from_hub();
  EXPECT_EQ(f.var("Form5.SpellArmed"), 1);
}

TEST(Spells, ClicksThatSomethingElseCatchesCastNothing) {
  SpellFixture f{"Form9", "Form8", "Form10", "Form11"};
  f.open("Form9", "Image2", 700, 450);  // under the tree Image11
  f.click("Image42");
  f.click("Image2");
  EXPECT_EQ(f.var("Form9.SpellArmed"), 1);
  EXPECT_EQ(f.var("Form9.EnemyHp1"), 0);
  EXPECT_EQ(f.hero.Gold, 1000);
  // Bosses take no clicks at all.
  EXPECT_FALSE(f.at("Form8", "Image2").on_event);
  EXPECT_FALSE(f.at("Form10", "Image3").on_event);
  EXPECT_FALSE(f.at("Form11", "Image2").on_event);
}

}  // namespace
