// The hero selection: the start button, the class's look and values, the panels and the spell icons.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "hub_fixture.h"

namespace {

// Drives the hero selection by clicks and reads the result on the hub, in the hero's values and in
// the arenas not yet visited. A table runs the plain path once for each class. A separate test
// covers the order of clicks: nothing starts before a radio button is chosen, and a later choice
// replaces an earlier one.
struct ClassCase {
  int radio;
  const char* look;
  std::int32_t hero_class, speed, attack, hp;
  const char* spell_icon;  // shown in the four spell arenas; nullptr: none
};

// Deriving from the fixture as well gives each row a fresh game and lets the test call its helpers
// directly.
class ClassChoice : public ::testing::TestWithParam<ClassCase>, public HubFixture {};

TEST_P(ClassChoice, GivesLookValuesPanelsAndSpellIcon) {
  const ClassCase& c = GetParam();
  start_as(c.radio);

  EXPECT_EQ(showing(), "Form3");
  EXPECT_EQ(hub("Image1").picture.name(), c.look);
  EXPECT_EQ(hub("Image1").left, 424);
  EXPECT_EQ(hub("Image1").top, 312);
  EXPECT_EQ(var("HeroClass"), c.hero_class);
  EXPECT_EQ(var("HeroSpeed"), c.speed);
  EXPECT_EQ(var("HeroAttack"), c.attack);
  EXPECT_EQ(var("HeroHp"), c.hp);
  EXPECT_EQ(var("Gold"), 1000);
  // All eight panels must carry the value, those on hidden screens included.
  EXPECT_EQ(texts(game.hero.hp_panels), std::vector<std::string>(8, std::to_string(c.hp)));
  EXPECT_EQ(texts(game.hero.gold_panels), std::vector<std::string>(8, "1000"));

  for (const char* arena : {"Form5", "Form6", "Form7", "Form9"}) {
    for (const char* icon : {"Image42", "Image43"}) {
      // The null check comes first because a std::string cannot be made from a null pointer. For
      // the troll it makes `shown` false for both icons.
      const bool shown = c.spell_icon && std::string(icon) == c.spell_icon;
      EXPECT_EQ(at(arena, icon).visible, shown) << arena << ' ' << icon;
      EXPECT_EQ(at(arena, icon).enabled(), shown) << arena << ' ' << icon;
    }
  }
}

INSTANTIATE_TEST_SUITE_P(EveryClass, ClassChoice,
                         ::testing::Values(ClassCase{1, "hero_human", 1, 15, 20, 500, "Image42"},
                                           ClassCase{2, "hero_spirit", 2, 10, 27, 420, "Image43"},
                                           ClassCase{3, "hero_troll", 3, 5, 34, 600, nullptr}));

TEST(HeroSelection, StartButtonWaitsForARadioClickAndTheLastClickWins) {
  HubFixture f;
  // Component names repeat between screens: this Button1 is the splash's, the later ones are the
  // hero selection's.
  f.click("Button1");
  ASSERT_EQ(f.showing(), "Form2");
  EXPECT_FALSE(f.at("Form2", "Button1").enabled());
  f.click("Button1");  // disabled: nothing starts
  EXPECT_EQ(f.showing(), "Form2");
  EXPECT_EQ(f.var("HeroClass"), 0);
  // Empty text, not "0": the panels have not been written yet.
  EXPECT_EQ(f.texts(f.game.hero.hp_panels), std::vector<std::string>(8, ""));

  f.click("RadioButton2");
  EXPECT_TRUE(f.at("Form2", "Button1").enabled());
  f.click("RadioButton3");
  // The radio buttons exclude each other, so choosing the third clears the second.
  EXPECT_FALSE(f.at("Form2", "RadioButton2").checked);
  f.click("Button1");
  EXPECT_EQ(f.showing(), "Form3");
  EXPECT_EQ(f.hub("Image1").picture.name(), "hero_troll");
  EXPECT_EQ(f.var("HeroClass"), 3);
  EXPECT_EQ(f.var("HeroSpeed"), 5);
  EXPECT_EQ(f.var("HeroAttack"), 34);
  EXPECT_EQ(f.var("HeroHp"), 600);
  // The spirit's button was clicked on the way, so an icon revealed by that click alone would
  // still be showing here.
  EXPECT_FALSE(f.at("Form5", "Image43").visible) << "the spirit's spell stays hidden";
}

}  // namespace
