// The fuzzer's rules must see a broken game: each case breaks one thing a fault could break.
#include "fuzz/game_invariants.h"

#include <gtest/gtest.h>

#include <functional>
#include <set>
#include <string>

#include "game_fixture.h"

namespace {

// A human on the hub with item 3 (750 gold, speed 4) equipped in slot 2.
struct Equipped : GameFixture {
  std::set<std::string> shown{"Form1", "Form2", "Form3", "Form4"};
  Equipped() {
    click("Button1");
    click("RadioButton1");
    click("Button1");
    click("Image7");   // the first merchant
    click("Image22");  // item 3
    ui.menu("N1");
    click("Image2");
    click("Button1");  // back to the hub
  }
  std::string broken() { return fuzz::broken_rule(game, ui.quit_requested(), shown); }
};

TEST(GameInvariants, HoldThroughOrdinaryPlay) {
  Equipped f;
  ASSERT_EQ(f.ui.active()->name(), "Form3");
  ASSERT_EQ(*f.game.Form4.ItemSpend, 750);
  EXPECT_EQ(f.broken(), "");
  f.wait(60'000);
  EXPECT_EQ(f.broken(), "");
}

TEST(GameInvariants, SeeEachKindOfBreak) {
  const struct {
    const char* what;
    std::function<void(Equipped&)> breaks;
    const char* says;
  } cases[] = {
      {"two screens showing", [](Equipped& f) { f.ui.show(*f.ui.find_screen("Form5")); }, "screens are showing"},
      {"a left screen still enabled", [](Equipped& f) { f.ui.find_screen("Form2")->enabled = true; }, "Form2 is half shown"},
      {"a stale gold panel", [](Equipped& f) { f.at("Form7", "Panel2").caption = "1"; }, "shows gold"},
      {"a stale hp panel", [](Equipped& f) { f.at("Form11", "Panel1").caption = "0"; }, "shows hp"},
      {"no hit points left", [](Equipped& f) { f.var("HeroHp") = 0; }, "HeroHp is 0"},
      {"a class out of range", [](Equipped& f) { f.var("HeroClass") = 4; }, "HeroClass is 4"},
      {"an item out of range", [](Equipped& f) { f.var("ChosenItem") = 19; }, "ChosenItem is 19"},
      {"spend without items", [](Equipped& f) { *f.game.Form4.ItemSpend = 0; }, "ItemSpend is 0"},
      {"a filled slot open", [](Equipped& f) { f.at("Form4", "Image2").set_enabled(true); }, "holds item 3 and is open"},
      {"an empty slot locked", [](Equipped& f) { f.at("Form4", "Image5").set_enabled(false); }, "empty slot 5 is locked"},
      {"speed without its item", [](Equipped& f) { f.var("HeroSpeed") = 15; }, "HeroSpeed is 15"},
      {"a hidden arena fighting", [](Equipped& f) { f.at("Form6", "Timer3").set_enabled(true); }, "of hidden Form6 is on"},
  };
  for (const auto& c : cases) {
    Equipped f;
    c.breaks(f);
    EXPECT_NE(f.broken().find(c.says), std::string::npos) << c.what << ": " << f.broken();
  }
}

TEST(GameInvariants, WrapIsAJumpAcrossTheRange) {
  EXPECT_EQ(fuzz::wrapped_value({2147483600, 5}, {2147483647, -5}), "");  // saturated, and a small change of sign
  EXPECT_NE(fuzz::wrapped_value({2147483600}, {-2147483600}), "");
  EXPECT_NE(fuzz::wrapped_value({0, -2147483000}, {0, 2147483000}).find("value 1"), std::string::npos);
}

}  // namespace
