// The gates and the portal entries: who goes where and what each set-up resets.
#include <gtest/gtest.h>

#include <map>

#include "arena_stage.h"
#include "assets/catalog.h"
#include "screens/scorpions.h"
#include "screens/warriors.h"
#include "ui/keys.h"

namespace {

// The enemies of each arena and the look they stand with.
const std::map<std::string, std::vector<std::pair<std::string, std::string>>> kEnemies = {
    {"Form5", {{"Image3", "warrior"}, {"Image4", "warrior"}, {"Image5", "warrior"}}},
    {"Form6", {{"Image3", "scorpion"}, {"Image4", "scorpion"}}},
    {"Form7", {{"Image2", "block_monster"}, {"Image4", "block_monster"}, {"Image5", "block_monster"}}},
    {"Form8", {{"Image2", "beast"}}},
    {"Form9", {{"Image2", "slime"}, {"Image4", "slime"}, {"Image5", "slime"}, {"Image7", "slime"}}},
    {"Form10", {{"Image3", "golem"}}},
    {"Form3", {}},
};

// One gate, with the state expected after the hero has gone through it. Rows are checked
// independently, each on a stage of its own.
struct GateCase {
  const char* from;
  const char* gate;
  const char* to;
  std::int32_t hero_left, hero_top;  // where the hero sprite of `to` arrives
  // When false, the hero of `to` must keep the picture it had, which the test blanks beforehand.
  bool copies_look;                  // it takes the look of the hero of `from`
  bool enables_hero;
  // Null when `to` is the hub, which has no enemies; the value after it is then ignored.
  const char* hp;  // a hit-point variable of `to`, and its value after the gate
  std::int32_t hp_after;
  // False means the looks found before the passage must survive it.
  bool stands_from, stands_to;  // which arenas' enemies get their living look back
};

// A value no entry sets. Finding it again after the gate proves that the entry left the variable
// alone, as it does for both path bosses.
constexpr std::int32_t kUntouched = -77;

// Going on usually lands the hero at 150, 300 and going back at 700, 400, but the hub swaps these
// for its two sides. Only the gates of Form5 revive the enemies of the arena being left. The boss
// rows keep the marker value, so a beaten boss stays beaten when the hero returns.
constexpr GateCase kGates[] = {
    {"Form5", "Image6", "Form7", 150, 300, true, true, "Form7.EnemyHp2", 650, true, true},
    {"Form5", "Image2", "Form3", 700, 400, true, false, nullptr, 0, true, false},
    {"Form6", "Image2", "Form3", 150, 300, false, false, nullptr, 0, false, false},
    {"Form6", "Image7", "Form9", 150, 300, true, true, "Form9.EnemyHp4", 700, false, true},
    {"Form7", "Image6", "Form5", 700, 400, false, true, "Form5.EnemyHp3", 400, false, true},
    {"Form7", "Image3", "Form8", 150, 300, true, true, "Form8.BossHp", kUntouched, false, false},
    {"Form8", "Image6", "Form7", 700, 400, false, false, "Form7.EnemyHp1", 650, false, true},
    {"Form9", "Image6", "Form6", 700, 400, false, false, "Form6.EnemyHp2", 1000, false, true},
    {"Form9", "Image3", "Form10", 150, 300, true, true, "Form10.BossHp", kUntouched, false, false},
    {"Form10", "Image2", "Form9", 700, 400, false, false, "Form9.EnemyHp1", 700, false, true},
};

// Names come in the order of the screen's components. The tests compare this with the running
// timers as whole vectors, so equality means every timer is on.
std::vector<std::string> all_timers(ArenaStage& f, std::string_view screen) {
  std::vector<std::string> names;
  for (const auto& c : f.ui.find_screen(screen)->components()) {
    if (c->kind == ui::Kind::Timer) names.push_back(c->name);
  }
  return names;
}

TEST(Gates, EachGateSwitchesPlacesTheHeroAndSetsUpTheArenaEnteredAndStopsTheOneLeft) {
  for (const GateCase& c : kGates) {
    ArenaStage f{c.from, c.to};
    // Stopping comes before standing in the first arena, so timers found running in `to` at the
    // end were started by the gate.
    f.stop_all_timers();
    f.stand_in(c.from);
    const std::string where = std::string(c.from) + " " + c.gate;
    ui::Component& from_hero = f.at(c.from, "Image1");
    ui::Component& to_hero = f.at(c.to, "Image1");
    // The two heroes get different pictures and the arriving one is disabled, so a copied look and
    // an enabling both become visible. An arriving hero left alone still reads "none".
    from_hero.picture = ui::Picture(assets::find("hero_troll"));
    to_hero.set_enabled(false);
    to_hero.picture = {};
    for (const char* arena : {c.from, c.to}) {
      // `at` throws for an unknown arena, so a new row in kGates needs its screens in kEnemies
      // too; that is why the hub is listed with no enemies. Every enemy becomes a sheep, and only
      // a real restoring of looks can undo that.
      for (const auto& [sprite, look] : kEnemies.at(arena)) {
        f.at(arena, sprite).picture = ui::Picture(assets::find("sheep"));
      }
    }
    if (c.hp) f.var(c.hp) = kUntouched;

    const ui::Component& gate = f.at(c.from, c.gate);
    // One pixel in from the gate's corner is the nearest spot that counts as inside, because the
    // edge itself does not.
    f.place(from_hero, gate.left + 1, gate.top + 1);
    f.ui.key_down(0);  // any key runs the gate tests

    EXPECT_EQ(f.showing(), c.to) << where;
    EXPECT_FALSE(f.ui.find_screen(c.from)->visible) << where;
    EXPECT_EQ(std::make_pair(to_hero.left, to_hero.top), std::make_pair(c.hero_left, c.hero_top)) << where;
    EXPECT_EQ(to_hero.picture.name(), c.copies_look ? "hero_troll" : "none") << where;
    EXPECT_EQ(to_hero.enabled(), c.enables_hero) << where;
    // The hero of the arena left stays inside the gate.
    EXPECT_EQ(from_hero.left, gate.left + 1) << where;
    if (c.hp) {
      EXPECT_EQ(f.var(c.hp), c.hp_after) << where;
    }
    EXPECT_TRUE(f.timers_on(c.from).empty()) << where;
    // The hub is left out here: the rule that an entry starts every timer is checked for arenas
    // only.
    if (std::string(c.to) != "Form3") {
      EXPECT_EQ(f.timers_on(c.to), all_timers(f, c.to)) << where;
    }
    for (auto [arena, stands] : {std::make_pair(c.from, c.stands_from), std::make_pair(c.to, c.stands_to)}) {
      for (const auto& [sprite, look] : kEnemies.at(arena)) {
        EXPECT_EQ(f.picture(arena, sprite), stands ? look : "sheep") << where << ": " << arena << " " << sprite;
      }
    }
  }
}

TEST(Gates, AHeroOnAGatesEdgeIsNotInsideIt) {
  // Form5's cave is 800, 232, 201 x 201; the hero is 50 x 50.
  const std::pair<std::int32_t, std::int32_t> on_edge[] = {{800, 300}, {900, 232}, {951, 300}, {900, 383}};
  // The cave ends at 800 + 201 = 1001 and 232 + 201 = 433. A hero at 951 or at 383 reaches exactly
  // those edges with his 50 pixels, and one at 800 or 232 starts on the near ones. All four must
  // stay out, so the comparison is strict on every side.
  for (auto [left, top] : on_edge) {
    ArenaStage f{"Form5", "Form7"};
    f.form<TForm5>().enter_from_hub();
    f.place(f.at("Form5", "Image1"), left, top);
    f.ui.key_down(0);
    EXPECT_EQ(f.showing(), "Form5") << left << "," << top;
  }
  ArenaStage f{"Form5", "Form7"};
  f.form<TForm5>().enter_from_hub();
  f.place(f.at("Form5", "Image1"), 786, 300);
  f.ui.key_down(ui::keys::kRight);  // one step of 15 puts it at 801: inside
  EXPECT_EQ(f.showing(), "Form7");
}

// Each thing the entry should set is first put wrong: exit picture, hero's place and enabling, a
// warrior's hit points and look. All come back except the look, so the warrior fights with 400 hit
// points while still drawn as fallen.
TEST(PortalEntries, TheRightPortalRevivesAndStartsForm5ButLeavesItsEnemiesLooks) {
  ArenaStage f{"Form5"};
  f.stop_all_timers();
  ui::Component& exit = f.at("Form5", "Image2");
  exit.picture = {};
  f.place(f.at("Form5", "Image1"), 900, 300);
  f.at("Form5", "Image1").set_enabled(false);
  // Image7 holds the fallen look, which the last check expects to find unchanged.
  ui::Platform::copy_picture(f.at("Form5", "Image4"), f.at("Form5", "Image7"));
  f.var("Form5.EnemyHp2") = -30;
  f.form<TForm5>().enter_from_hub();
  EXPECT_EQ(f.showing(), "Form5");
  EXPECT_FALSE(f.ui.find_screen("Form3")->visible);
  EXPECT_EQ(f.picture("Form5", "Image1"), "hero_human");
  EXPECT_TRUE(f.at("Form5", "Image1").enabled());
  EXPECT_EQ(std::make_pair(f.at("Form5", "Image1").left, f.at("Form5", "Image1").top), std::make_pair(150, 300));
  EXPECT_EQ(f.var("Form5.EnemyHp2"), 400);
  EXPECT_EQ(f.timers_on("Form5"), all_timers(f, "Form5"));
  EXPECT_EQ(exit.picture.name(), "portal_green");
  EXPECT_EQ(f.picture("Form5", "Image4"), "warrior_fallen");
}

TEST(PortalEntries, TheLeftPortalRevivesForm6WithItsLivingLookEveryTime) {
  ArenaStage f{"Form6"};
  // The second round starts from what the first visit left behind, with the timers stopped by the
  // exit, so the set-up must work on a used arena as well as a new one.
  for (int visit = 0; visit < 2; ++visit) {
    ui::Platform::copy_picture(f.at("Form6", "Image3"), f.at("Form6", "Image5"));
    f.var("Form6.EnemyHp1") = 5;
    f.form<TForm6>().enter_from_hub();
    EXPECT_EQ(f.showing(), "Form6");
    EXPECT_EQ(f.picture("Form6", "Image1"), "hero_human");
    EXPECT_EQ(std::make_pair(f.at("Form6", "Image1").left, f.at("Form6", "Image1").top), std::make_pair(150, 300));
    EXPECT_EQ(f.timers_on("Form6"), (std::vector<std::string>{"Timer1", "Timer2", "Timer3", "Timer4"}));
    EXPECT_EQ(f.picture("Form6", "Image3"), "scorpion");
    EXPECT_EQ(f.var("Form6.EnemyHp1"), 1000);
    EXPECT_EQ(f.var("Form6.EnemyHp2"), 1000);
    f.place(f.at("Form6", "Image1"), 20, 270);  // into the hub exit
    f.ui.key_down(0);
    EXPECT_EQ(f.showing(), "Form3");
    EXPECT_TRUE(f.timers_on("Form6").empty());
  }
}

// Entering Form8 does not reset BossHp, but it does start both timers again. A beast already at
// zero or below is therefore beaten anew on the first tick, and pays 5000 gold and 20 attack each
// time: 1000, 6000, 11000 and 50, 70, 90.
TEST(PathBosses, TheBeastPaysAgainOnTheFirstTickOfEveryLaterVisit) {
  ArenaStage f{"Form7", "Form8"};
  f.stop_all_timers();
  f.stand_in("Form7");
  f.place(f.at("Form7", "Image1"), 900, 50);  // inside the cave on
  f.ui.key_down(0);
  ASSERT_EQ(f.showing(), "Form8");
  // Set after the entry, with the hero out of reach, so the fight ends without a blow. The value
  // staying 0 below confirms that none was struck.
  f.var("Form8.BossHp") = 0;
  f.wait(100);  // the every-tick fight beats it wherever it stands
  EXPECT_EQ(f.picture("Form8", "Image2"), "beast_beaten");
  EXPECT_EQ(f.hero.Gold, 6000);
  EXPECT_EQ(f.hero.HeroAttack, 70);
  // Beating the beast stops its timers, which limits the reward to one per visit.
  EXPECT_TRUE(f.timers_on("Form8").empty());
  EXPECT_EQ(f.var("Form8.BossHp"), 0) << "out of reach: no blow";

  // Below zero counts as beaten just as zero does, and this value also has to survive the way out
  // and back.
  f.var("Form8.BossHp") = -40;
  f.place(f.at("Form8", "Image1"), 20, 20);  // back to Form7
  f.ui.key_down(0);
  ASSERT_EQ(f.showing(), "Form7");
  f.at("Form7", "Timer1").set_enabled(false);  // keep the monsters away
  f.at("Form7", "Timer3").set_enabled(false);
  f.at("Form7", "Timer4").set_enabled(false);
  f.place(f.at("Form7", "Image1"), 900, 50);
  f.ui.key_down(0);
  ASSERT_EQ(f.showing(), "Form8");
  EXPECT_EQ(f.timers_on("Form8"), (std::vector<std::string>{"Timer1", "Timer2"}));
  f.wait(100);
  EXPECT_EQ(f.hero.Gold, 11000);
  EXPECT_EQ(f.hero.HeroAttack, 90);
  EXPECT_EQ(f.at("Form3", "Panel2").caption, "11000");
  EXPECT_TRUE(f.timers_on("Form8").empty());
}

// Unlike the beast, the golem pays once. The mark left at its defeat makes the next entry stop the
// timers that the gate would otherwise leave running, before any tick can pay again.
TEST(PathBosses, TheGolemsMarkStopsItsArenaInTheKeyEventThatEntersIt) {
  ArenaStage f{"Form9", "Form10"};
  f.stop_all_timers();
  f.stand_in("Form10");
  ui::Component& golem = f.at("Form10", "Image3");
  f.place(golem, 300, 300);
  f.place(f.at("Form10", "Image1"), 300, 300);
  // One blow of 50 beats it. The hero loses 29 in the same contact and then gains the reward: 1000
  // - 29 + 10000 = 10971.
  f.var("Form10.BossHp") = 50;
  f.var("Form10.BossDamage") = 29;
  f.tick("Form10", "Timer2");
  // The rest of the test depends on this mark, so it stops here if the mark is absent.
  ASSERT_EQ(f.var("Form10.LeftBossMark"), 3);
  EXPECT_EQ(f.hero.Gold, 4000);
  EXPECT_EQ(f.hero.HeroHp, 10971);
  EXPECT_EQ(f.at("Form3", "Panel1").caption, "10971");

  f.place(f.at("Form10", "Image1"), 20, 300);  // back to Form9
  f.ui.key_down(0);
  ASSERT_EQ(f.showing(), "Form9");
  f.place(f.at("Form9", "Image1"), 900, 300);  // and on again
  f.ui.key_down(0);
  EXPECT_EQ(f.showing(), "Form10");
  // The mark stops only the timers; the gate still places the hero at the usual entry spot.
  EXPECT_EQ(std::make_pair(f.at("Form10", "Image1").left, f.at("Form10", "Image1").top), std::make_pair(150, 300));
  EXPECT_TRUE(f.timers_on("Form10").empty());
  const std::int32_t gold = f.hero.Gold;
  // Standing on the rubble for a whole second would bring blows and a reward if any fight timer
  // still ran.
  f.place(f.at("Form10", "Image1"), golem.left, golem.top);
  f.wait(1000);
  EXPECT_EQ(f.hero.Gold, gold);
  EXPECT_EQ(std::make_tuple(golem.left, golem.top, golem.width, golem.height), std::make_tuple(300, 300, 410, 337));
  EXPECT_EQ(f.picture("Form10", "Image3"), "golem_rubble");
}

}  // namespace
