// The hero's values: saturating arithmetic, decimal text and the status panel broadcast.
#include <gtest/gtest.h>

#include <string>
#include <utility>

#include "game_fixture.h"
#include "state/hero.h"
#include "state/saturating.h"

namespace {

using state::kMax;
using state::kMin;

// Covers the hero's numbers from arithmetic to display. Sums and differences stop at the 32-bit
// limits, and the Show methods then write the current value as text into a fixed list of eight
// panels. Hit points and gold have separate lists, which overlap on most screens but not on all.
TEST(Saturating, StopsAtTheLimitsInsteadOfWrapping) {
  struct Case {
    std::int32_t a, b, sum, difference;
  };
  // Each row gives both results for one pair. For 0 and kMin the difference would be 2147483648,
  // one more than kMax, so it stops at kMax.
  const Case cases[] = {
      {kMax, 1, kMax, kMax - 1},      {kMax, kMax, kMax, 0},          {kMin, -1, kMin, kMin + 1},
      {kMin, 1, kMin + 1, kMin},      {kMin, kMax, -1, kMin},         {0, kMin, kMin, kMax},
      {-1000, 999, -1, -1999},        {kMax - 5, 5, kMax, kMax - 10}, {-2, 500, 498, -502},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(state::sat_add(c.a, c.b), c.sum) << c.a << " + " << c.b;
    EXPECT_EQ(state::sat_sub(c.a, c.b), c.difference) << c.a << " - " << c.b;
  }
  std::int32_t gold = kMax - 100;
  state::add_to(gold, 5000);
  EXPECT_EQ(gold, kMax);
  std::int32_t hp = kMin + 2;
  // kMin + 2 less 35 would pass the lower limit by 33.
  state::take_from(hp, 35);
  EXPECT_EQ(hp, kMin);
}

TEST(StatusPanels, WriteDecimalDigitsWithALeadingMinusOnly) {
  GameFixture f;
  state::Hero& h = f.game.hero;
  const std::pair<std::int32_t, std::string> cases[] = {
      {0, "0"}, {-20, "-20"}, {1000, "1000"}, {kMin, "-2147483648"}, {kMax, "2147483647"}};
  // One game serves all the values, so each text must fully replace the one before. kMin matters
  // because its positive counterpart does not fit in 32 bits.
  for (const auto& [value, text] : cases) {
    h.Gold = value;
    h.HeroHp = value;
    h.ShowGold();
    h.ShowHp();
    EXPECT_EQ(h.gold_panels.front()->caption, text);
    EXPECT_EQ(h.hp_panels.back()->caption, text);
  }
}

// Joins screen names and captions in list order, with a space after each entry, so one comparison
// checks membership, order and text.
std::string texts(const std::vector<ui::Component*>& panels) {
  std::string s;
  for (const ui::Component* p : panels) s += p->screen->name() + "=" + p->caption + " ";
  return s;
}

TEST(StatusPanels, StartEmptyAndEveryChangeReachesAllEightPanelsHiddenScreensIncluded) {
  GameFixture f;
  state::Hero& hero = f.game.hero;
  // The two lists differ only at the end: Form4 has a gold panel and Form11 a hit-point panel.
  EXPECT_EQ(texts(hero.gold_panels), "Form3= Form5= Form6= Form7= Form8= Form9= Form10= Form4= ");
  EXPECT_EQ(texts(hero.hp_panels), "Form3= Form5= Form6= Form7= Form8= Form9= Form10= Form11= ");
  EXPECT_EQ(hero.Gold, 0);
  EXPECT_EQ(hero.HeroHp, 0);

  hero.Gold = -300;
  hero.ShowGold();
  EXPECT_EQ(texts(hero.gold_panels), "Form3=-300 Form5=-300 Form6=-300 Form7=-300 Form8=-300 Form9=-300 Form10=-300 Form4=-300 ");
  EXPECT_EQ(texts(hero.hp_panels), "Form3= Form5= Form6= Form7= Form8= Form9= Form10= Form11= ")
      << "gold never reaches the hit-point panels";

  // The value was 0 already, yet the panels go from empty to "0": showing does not depend on a
  // change.
  hero.HeroHp = 0;
  hero.ShowHp();
  EXPECT_EQ(texts(hero.hp_panels), "Form3=0 Form5=0 Form6=0 Form7=0 Form8=0 Form9=0 Form10=0 Form11=0 ");
  // The panels are the screens' own Panel1 (hit points) and Panel2 (gold).
  EXPECT_EQ(&f.at("Form4", "Panel2"), hero.gold_panels.back());
  // Addresses are compared, so the list must point at the screen's own component.
  EXPECT_EQ(&f.at("Form11", "Panel1"), hero.hp_panels.back());
}

}  // namespace
