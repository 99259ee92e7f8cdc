// Contact fights: reach of every arena, blows, the hero's and the enemies' defeats, rewards and the bosses.
#include <gtest/gtest.h>

#include "arena_stage.h"
#include "screens/warriors.h"

namespace {

// Where an enemy's corner may lie against the hero's and still touch it.
struct Reach {
  // Screen, component and variable names are looked up by string, so each must match the arena's
  // own spelling; the damage variable carries its screen as a prefix.
  const char* screen;
  const char* sprite;
  const char* fight_timer;
  const char* damage;
  // Offsets are the enemy's corner minus the hero's, in pixels, and both ends still touch. The
  // ranges need not be symmetric: Form7's Image2 touches from 40 left of the hero but only up to
  // 15 right of him.
  std::int32_t left_lo, left_hi, top_lo, top_hi;
};

// Margins belong to a sprite, not to an arena: Form7's Image2 and Image5 have different rows
// because their left margins end at 15 and 23. An enemy with a reach of its own needs its own row.
constexpr Reach kReaches[] = {
    {"Form5", "Image3", "Timer4", "Form5.EnemyDamage", -20, 20, -20, 20},
    {"Form7", "Image2", "Timer2", "Form7.EnemyDamage", -40, 15, -40, 23},
    {"Form7", "Image5", "Timer6", "Form7.EnemyDamage", -40, 23, -40, 23},
    {"Form6", "Image4", "Timer3", "Form6.EnemyDamage", -40, 15, -40, 15},
    {"Form9", "Image4", "Timer8", "Form9.EnemyDamage", -20, 27, -20, 27},
    {"Form8", "Image2", "Timer2", "Form8.BossDamage", -100, 49, -100, 97},
    {"Form10", "Image3", "Timer2", "Form10.BossDamage", -100, 49, -100, 15},
    {"Form11", "Image2", "Timer2", "Form11.BossDamage", -100, 33, -100, 31},
};

TEST(Combat, ContactReachesExactlyToEachMarginAndNotOnePixelBeyond) {
  for (const Reach& r : kReaches) {
    // Four points test one margin each with the other axis at zero. The fifth puts both axes on a
    // margin at once, so a reach shaped like a circle or a diamond would fail.
    const std::pair<std::int32_t, std::int32_t> touching[] = {
        {r.left_lo, 0}, {r.left_hi, 0}, {0, r.top_lo}, {0, r.top_hi}, {r.left_lo, r.top_hi}};
    // One axis is a single pixel out while the other is at zero, so missing on one axis must be
    // enough to prevent the blow.
    const std::pair<std::int32_t, std::int32_t> beyond[] = {
        {r.left_lo - 1, 0}, {r.left_hi + 1, 0}, {0, r.top_lo - 1}, {0, r.top_hi + 1}};
    // Every probe builds a fresh stage, so the hero starts at 1000 hit points and the result is
    // the damage of one tick: 7 on contact, 0 otherwise. Reusing a stage would add up the blows of
    // earlier probes.
    auto blow_at = [&](std::int32_t dx, std::int32_t dy) {
      ArenaStage f{r.screen};
      f.place(f.at(r.screen, "Image1"), 300, 300);
      f.place(f.at(r.screen, r.sprite), 300 + dx, 300 + dy);
      f.var(r.damage) = 7;
      f.tick(r.screen, r.fight_timer);
      return 1000 - f.hero.HeroHp;
    };
    for (auto [dx, dy] : touching) EXPECT_EQ(blow_at(dx, dy), 7) << r.screen << " " << r.sprite << " at " << dx << "," << dy;
    for (auto [dx, dy] : beyond) EXPECT_EQ(blow_at(dx, dy), 0) << r.screen << " " << r.sprite << " at " << dx << "," << dy;
  }
}

// The three fight timers are ticked by hand, without pursuit, so the warriors stay exactly where
// they are placed. With two touching, the hero falls from 1000 to 994 and the third warrior keeps
// all its 400.
TEST(Combat, EveryEnemyInContactStrikesOnItsOwnFightTick) {
  for (int touching = 1; touching <= 3; ++touching) {
    ArenaStage f{"Form5"};
    f.form<TForm5>().enter_from_hub();
    const char* warriors[] = {"Image3", "Image4", "Image5"};
    // Entering from the hub puts the hero at 150, 300, so a warrior placed there shares his corner
    // and one at 600 is far out of reach.
    for (int i = 0; i < 3; ++i) f.place(f.at("Form5", warriors[i]), i < touching ? 150 : 600, 300);
    // This must follow the placing in of the arena and precede the ticks; 3 is then what each
    // touching warrior takes.
    f.var("Form5.EnemyDamage") = 3;
    for (const char* t : {"Timer4", "Timer5", "Timer6"}) f.tick("Form5", t);
    EXPECT_EQ(f.hero.HeroHp, 1000 - 3 * touching);
    EXPECT_EQ(f.at("Form5", "Panel1").caption, std::to_string(1000 - 3 * touching));
    // The first warrior touches in every round, so it always takes the hero's blow of 50: 400
    // becomes 350. The third does so only in the last round.
    EXPECT_EQ(f.var("Form5.EnemyHp1"), 350);
    EXPECT_EQ(f.var("Form5.EnemyHp3"), touching == 3 ? 350 : 400);
  }
}

// No damage is set here, so the arena's own value counts: three warriors at 3 each make 9 a round.
// Two rounds leave the hero 982 and cost each warrior two blows, 400 - 2 * 50 = 300.
TEST(Combat, ThreeWarriorsOnTheHeroCostNineHitPointsEveryTenthOfASecond) {
  ArenaStage f{"Form5"};
  f.form<TForm5>().enter_from_hub();
  for (const char* w : {"Image3", "Image4", "Image5"}) f.place(f.at("Form5", w), 150, 300);
  f.wait(100);  // pursuit keeps them within a step of the hero's corner
  EXPECT_EQ(f.hero.HeroHp, 991);
  f.wait(100);
  EXPECT_EQ(f.hero.HeroHp, 982);
  EXPECT_EQ(f.var("Form5.EnemyHp2"), 300);
}

// The blow is always 3, so `hp` decides the outcome: 3 or less is a defeat, 4 survives with 1.
struct HeroDefeatCase {
  std::int32_t gold, hp;          // before the blow of 3
  std::int32_t gold_after, hp_after;
  bool defeated;
};

TEST(Combat, HeroDefeatTakesGoldDownToZeroAddsFiveHundredAndStopsTheArena) {
  // A defeat costs 1000 gold but stops at zero, so 999 and 1000 both end at 0 while 1500 keeps
  // 500. The 500 hit points are added to what is left, not set: 1 - 3 + 500 = 498. The last row
  // survives and must lose no gold.
  const HeroDefeatCase cases[] = {
      {999, 3, 0, 500, true},   {1000, 3, 0, 500, true}, {1500, 3, 500, 500, true},
      {0, 1, 0, 498, true},     {500, 3, 0, 500, true},  {2000, 4, 2000, 1, false},
  };
  for (const HeroDefeatCase& c : cases) {
    ArenaStage f{"Form5"};
    f.form<TForm5>().enter_from_hub();
    f.hero.Gold = c.gold;
    f.hero.HeroHp = c.hp;
    f.var("Form5.EnemyDamage") = 3;
    ui::Component& sheep = f.at("Form5", "Image10");
    // The first argument receives the picture of the second. Image4 is turned into a sheep, though
    // it takes no part in the fight, to show that the defeat gives every warrior its living look
    // back, not just the one that struck.
    ui::Platform::copy_picture(f.at("Form5", "Image4"), sheep);
    f.place(f.at("Form5", "Image3"), 150, 300);
    f.tick("Form5", "Timer4");
    EXPECT_EQ(f.hero.Gold, c.gold_after) << c.gold << " gold, " << c.hp << " hp";
    EXPECT_EQ(f.hero.HeroHp, c.hp_after) << c.gold << " gold, " << c.hp << " hp";
    // A surviving hero stays in the arena, and the checks below describe only the return to the
    // hub.
    if (!c.defeated) {
      EXPECT_EQ(f.showing(), "Form5");
      continue;
    }
    EXPECT_EQ(f.showing(), "Form3");
    EXPECT_EQ(f.at("Form3", "Panel2").caption, std::to_string(c.gold_after));
    EXPECT_EQ(f.at("Form3", "Panel1").caption, std::to_string(c.hp_after));
    EXPECT_EQ(std::make_pair(f.hub_hero().left, f.hub_hero().top), std::make_pair(360, 240));
    EXPECT_TRUE(f.timers_on("Form5").empty());
    EXPECT_EQ(f.picture("Form5", "Image4"), "warrior");
    // The enemy keeps its hit points until the next entry.
    EXPECT_EQ(f.var("Form5.EnemyHp1"), 350);
  }
}

// One enemy of each arena, with the two timers that drive it and what it pays.
struct RewardCase {
  const char* screen;
  const char* sprite;
  const char* hp;
  const char* fight_timer;
  const char* pursuit_timer;
  const char* beaten_picture;
  std::int32_t gold;
};

TEST(Combat, ABeatenEnemyLiesWhereItStandsStopsItsTimersAndPays) {
  const RewardCase cases[] = {
      {"Form5", "Image4", "Form5.EnemyHp2", "Timer5", "Timer2", "warrior_fallen", 150},
      {"Form7", "Image2", "Form7.EnemyHp1", "Timer2", "Timer1", "block_monster_puddle", 300},
      {"Form6", "Image3", "Form6.EnemyHp1", "Timer4", "Timer2", "scorpion_fallen", 300},
      {"Form9", "Image7", "Form9.EnemyHp4", "Timer6", "Timer4", "slime_flattened", 500},
  };
  for (const RewardCase& c : cases) {
    ArenaStage f{c.screen};
    f.stand_in(c.screen);
    // Counted before the blow, so the last check can show that exactly the beaten enemy's two
    // timers stop and its companions' keep running.
    const std::size_t running = f.timers_on(c.screen).size();
    f.place(f.at(c.screen, "Image1"), 300, 300);
    f.place(f.at(c.screen, c.sprite), 300, 300);
    // The hero's starting attack is 50, which brings this to exactly 0, and zero already counts as
    // beaten.
    f.var(c.hp) = 50;  // one blow
    f.tick(c.screen, c.fight_timer);
    EXPECT_EQ(f.var(c.hp), 0) << c.screen;
    EXPECT_EQ(f.hero.Gold, 1000 + c.gold) << c.screen;
    EXPECT_EQ(f.at("Form3", "Panel2").caption, std::to_string(1000 + c.gold));
    EXPECT_EQ(f.picture(c.screen, c.sprite), c.beaten_picture);
    EXPECT_EQ(std::make_pair(f.at(c.screen, c.sprite).left, f.at(c.screen, c.sprite).visible), std::make_pair(300, true));
    EXPECT_FALSE(f.at(c.screen, c.fight_timer).enabled()) << c.screen;
    EXPECT_FALSE(f.at(c.screen, c.pursuit_timer).enabled()) << c.screen;
    EXPECT_EQ(f.timers_on(c.screen).size(), running - 2) << c.screen;
  }
}

// Form9 holds both kinds of fight end. Image2 is checked on every tick, so no hit points left is
// enough, while Image4 must also be in contact. Both start beaten and out of reach to show the
// difference.
TEST(Combat, SomeSlimesAreBeatenOnlyWhenTheyTouchTheHero) {
  ArenaStage f{"Form9"};
  f.place(f.at("Form9", "Image1"), 300, 300);
  f.place(f.at("Form9", "Image2"), 600, 600);
  f.place(f.at("Form9", "Image4"), 600, 600);
  f.var("Form9.EnemyDamage") = 6;
  f.var("Form9.EnemyHp1") = 0;
  f.var("Form9.EnemyHp2") = -100;

  f.tick("Form9", "Timer7");  // every tick: beaten far away
  EXPECT_EQ(f.picture("Form9", "Image2"), "slime_flattened");
  EXPECT_EQ(f.hero.Gold, 1500);

  f.tick("Form9", "Timer8");  // contact only: still standing
  EXPECT_EQ(f.picture("Form9", "Image4"), "slime");
  EXPECT_EQ(f.hero.Gold, 1500);

  f.place(f.at("Form9", "Image4"), 300, 300);
  f.tick("Form9", "Timer8");  // the touch still costs the hero before it pays
  EXPECT_EQ(f.hero.HeroHp, 994);
  // Contact strikes before the defeat is tested, so the hit points go down once more, from -100 to
  // -150.
  EXPECT_EQ(f.var("Form9.EnemyHp2"), -150);
  EXPECT_EQ(f.picture("Form9", "Image4"), "slime_flattened");
  EXPECT_EQ(f.hero.Gold, 2000);
}

TEST(Combat, OneBlowBeatingHeroAndWarriorSendsTheHeroHomeFirstAndStillPays) {
  ArenaStage f{"Form5"};
  f.form<TForm5>().enter_from_hub();
  f.hero.Gold = 1200;
  f.hero.HeroHp = 3;
  f.var("Form5.EnemyDamage") = 3;
  f.var("Form5.EnemyHp1") = 50;
  f.place(f.at("Form5", "Image3"), 150, 300);
  f.tick("Form5", "Timer4");
  EXPECT_EQ(f.showing(), "Form3");
  // Penalty and reward both apply: 1200 - 1000 + 150 = 350. The hub panel must show this final
  // sum, so it has to be refreshed after the reward too.
  EXPECT_EQ(f.hero.Gold, 350);
  EXPECT_EQ(f.at("Form3", "Panel2").caption, "350");
  EXPECT_EQ(f.hero.HeroHp, 500);
  EXPECT_EQ(f.picture("Form5", "Image3"), "warrior_fallen");
  EXPECT_TRUE(f.timers_on("Form5").empty());
}

// The golem pays both gold and hit points, so gold goes 1200 - 1000 + 3000 = 3200. The mark must
// be left even though the hero has already been sent home.
TEST(Combat, OneBlowBeatingHeroAndGolemPaysPenaltyRewardAndLeavesTheMark) {
  ArenaStage f{"Form10"};
  f.stand_in("Form10");
  f.hero.Gold = 1200;
  f.hero.HeroHp = 20;
  // An attack this large brings BossHp to exactly 0 in one blow.
  f.hero.HeroAttack = 2500;
  f.var("Form10.BossDamage") = 29;
  ui::Component& golem = f.at("Form10", "Image3");
  f.place(f.at("Form10", "Image1"), 600, 100);
  f.place(golem, 600, 100);
  f.tick("Form10", "Timer2");
  EXPECT_EQ(f.showing(), "Form3");
  EXPECT_EQ(f.hero.Gold, 3200);
  EXPECT_EQ(f.hero.HeroHp, 10491);  // -9 + 500 + 10000
  EXPECT_EQ(f.at("Form3", "Panel1").caption, "10491");
  EXPECT_EQ(f.var("Form10.LeftBossMark"), 3);
  EXPECT_EQ(f.var("Form10.BossHp"), 0);
  EXPECT_EQ(f.picture("Form10", "Image3"), "golem_rubble");
  EXPECT_TRUE(f.timers_on("Form10").empty());
  EXPECT_EQ(std::make_tuple(golem.left, golem.top, golem.width, golem.height), std::make_tuple(600, 100, 410, 337));
}

}  // namespace
