// The hub's menu: characteristics, credits and help, each leading back to the hub as it was left.
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "hub_fixture.h"

namespace {

// Checks that the menu's side trips leave no trace on the hub. The hub is written out as text
// before the trips and again after them, and the two texts must be equal. Drawing order is part of
// that text, and the credits and help test uses the same helper to see which picture lies at the
// back.
std::string order_of(const ui::Screen& s) {
  std::string names;
  for (const ui::Component* c : s.drawing_order()) names += (names.empty() ? "" : " ") + c->name;
  return names;
}

// Everything a player could see of the hub, and the hero's values.
std::string snapshot(HubFixture& f) {
  std::ostringstream out;
  const ui::Screen& hub = *f.ui.find_screen("Form3");
  for (const auto& c : hub.components()) {
    out << c->name << ' ' << c->left << ' ' << c->top << ' ' << c->width << ' ' << c->height << ' ' << c->visible
        << c->enabled() << ' ' << c->picture.name() << ' ' << c->caption << '\n';
  }
  // Listed apart from the components, since raising an item can change the drawing order without
  // changing any field above.
  out << order_of(hub) << '\n';
  for (const char* v : {"HeroClass", "HeroSpeed", "HeroAttack", "HeroHp", "Gold", "ChosenItem"}) out << f.var(v) << ' ';
  return out.str();
}

// The order of the commands is checked along with their names and captions.
TEST(HubMenu, HasItsThreeCommands) {
  HubFixture f;
  std::vector<std::string> items;
  for (const ui::Component* c : f.ui.find_screen("Form3")->menu_items()) items.push_back(c->name + " " + c->caption);
  EXPECT_EQ(items, (std::vector<std::string>{"N1 ХАРАКТЕРИСТИКИ", "N2 СОЗДАТЕЛИ", "Help1 Help"}));
}

struct TripCase {
  const char* item;
  const char* screen;
  const char* back;
};

class MenuTrip : public ::testing::TestWithParam<TripCase>, public HubFixture {};

TEST_P(MenuTrip, LeavesTheHubAsItWas) {
  const TripCase& c = GetParam();
  start_as(2);
  // Takes the hero away from the start position 424, 312, so a return that placed it afresh would
  // show in the snapshot.
  press_at(300, 200, 39);
  click("Image7");  // an open shop, a raised item and a chosen item
  click("Image22");
  click("Image38");
  const std::string before = snapshot(*this);

  // Repeated in one game, so that small changes adding up from trip to trip would show as well.
  for (int trip = 0; trip < 3; ++trip) {
    // Asserted, because clicking the back button makes sense only once the other screen is open.
    ASSERT_TRUE(ui.menu(c.item));
    ASSERT_EQ(showing(), c.screen);
    // Both flags must be off; either one left on fails the check.
    EXPECT_FALSE(ui.find_screen("Form3")->visible || ui.find_screen("Form3")->enabled);
    click(c.back);
    ASSERT_EQ(showing(), "Form3");
  }
  EXPECT_EQ(snapshot(*this), before);
}

INSTANTIATE_TEST_SUITE_P(EveryCommand, MenuTrip,
                         ::testing::Values(TripCase{"N1", "Form4", "Button1"}, TripCase{"N2", "Form12", "Button1"},
                                           TripCase{"Help1", "Form13", "Button1"}));

TEST(CreditsAndHelp, TheBackgroundGoesBehindEveryTextOnEachOpening) {
  HubFixture f;
  f.start_as(1);
  // Before the first opening the order is still the one from creation, with the background further
  // forward.
  EXPECT_EQ(order_of(*f.ui.find_screen("Form12")), "Image1 Label2 Image2");
  EXPECT_EQ(order_of(*f.ui.find_screen("Form13")),
            "Label1 Label2 Label3 Label4 Label5 Image1 Label6 Label7 Label8 Label9 Label10 Image2 Image3");
  // The second round shows that sending a picture to the back when it is already there leaves the
  // order alone.
  for (int opening = 0; opening < 2; ++opening) {
    f.ui.menu("N2");
    EXPECT_EQ(order_of(*f.ui.active()), "Image2 Image1 Label2");
    f.click("Button1");
    f.ui.menu("Help1");
    // Only Image1 has moved, from sixth place to first; the others keep their order.
    EXPECT_EQ(order_of(*f.ui.active()),
              "Image1 Label1 Label2 Label3 Label4 Label5 Label6 Label7 Label8 Label9 Label10 Image2 Image3");
    f.click("Button1");
  }
}

}  // namespace
