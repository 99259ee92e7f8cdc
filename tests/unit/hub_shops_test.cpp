// The hub's merchants: shops opening and closing, the item choice and the potion.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "hub_fixture.h"
#include "ui/keys.h"

namespace {

// Drives the hub through HubFixture: clicks named components, then reads back their flags, their
// place in the drawing order and the hero's variables. order_of turns a screen's drawing order
// into names and depth turns one name into its position there, which lets the shop test compare
// stacking before and after a click. The parameterised suites run one body per merchant or per
// item, while the plain tests build their own fixture. start_as has to come first, then the
// merchant or tree click that offers the goods, then the click on an item.
std::vector<std::string> order_of(const ui::Screen& s) {
  std::vector<std::string> names;
  for (const ui::Component* c : s.drawing_order()) names.push_back(c->name);
  return names;
}

// Where `name` lies in the drawing order, back to front.
long depth(const ui::Screen& s, const std::string& name) {
  const auto names = order_of(s);
  // A name that is not in the order yields the list's size, so a missing item fails the ASSERT_LT
  // in the shop test and a missing portal fails its EXPECT_GT.
  return std::find(names.begin(), names.end(), name) - names.begin();
}

// Each raised_over pair must start with the item behind the portal and end with it in front. An
// empty list skips both depth checks, as in the Image6 case.
struct ShopCase {
  const char* merchant;
  const char* back;
  std::vector<std::string> items;
  std::vector<std::pair<std::string, std::string>> raised_over;  // item, portal
};

class Shop : public ::testing::TestWithParam<ShopCase>, public HubFixture {};

TEST_P(Shop, OpensOverThePortalsAndClosesWithItsBackButton) {
  const ShopCase& c = GetParam();
  start_as(2);
  ui::Screen& hub_screen = *ui.find_screen("Form3");
  // Shows that the items start behind the portals. Without this, the later EXPECT_GT could pass
  // although the click raised nothing.
  for (const auto& [item, portal] : c.raised_over) ASSERT_LT(depth(hub_screen, item), depth(hub_screen, portal));

  click(c.merchant);
  for (const std::string& item : c.items) {
    EXPECT_TRUE(hub(item).visible && hub(item).enabled()) << item;
  }
  EXPECT_TRUE(hub(c.back).visible && hub(c.back).enabled());
  for (const auto& [item, portal] : c.raised_over) EXPECT_GT(depth(hub_screen, item), depth(hub_screen, portal));

  // A second click on the merchant changes nothing.
  const auto order = order_of(hub_screen);
  click(c.merchant);
  // Comparing the whole order, not just the pairs, also catches a reshuffle among items that are
  // already raised.
  EXPECT_EQ(order_of(hub_screen), order);

  click(c.back);
  for (const std::string& item : c.items) {
    // The || makes the check fail if either flag is still set, so closing has to both hide and
    // disable the item.
    EXPECT_FALSE(hub(item).visible || hub(item).enabled()) << item;
  }
  EXPECT_FALSE(hub(c.back).visible || hub(c.back).enabled());
}

INSTANTIATE_TEST_SUITE_P(
    EveryMerchant, Shop,
    ::testing::Values(ShopCase{"Image7",
                               "Button1",
                               {"Image20", "Image21", "Image22", "Image23", "Image24", "Image25"},
                               {{"Image22", "Image41"}, {"Image25", "Image41"}}},
                      ShopCase{"Image5",
                               "Button2",
                               {"Image26", "Image27", "Image28", "Image29", "Image30", "Image31"},
                               {{"Image29", "Image40"}, {"Image30", "Image40"}}},
                      ShopCase{"Image6",
                               "Button3",
                               {"Image32", "Image33", "Image34", "Image35", "Image36", "Image37"},
                               {}}));

// No back button is clicked in between, so a merchant that closed another's shop, or a step that
// closed one, would fail here. One item stands for each shop.
TEST(Shops, AllThreeStayOpenTogetherWhileTheHeroWalks) {
  HubFixture f;
  f.start_as(1);
  for (const char* merchant : {"Image7", "Image5", "Image6"}) f.click(merchant);
  f.ui.key_down(ui::keys::kRight);
  f.ui.key_down(ui::keys::kDown);
  for (const char* back : {"Button1", "Button2", "Button3"}) EXPECT_TRUE(f.hub(back).visible) << back;
  EXPECT_TRUE(f.hub("Image20").visible && f.hub("Image29").visible && f.hub("Image37").visible);
}

// gold_needed is the least gold that keeps the choice, which may differ from the hint: Image29
// needs 10000 while its hint says 1000.
struct ChoiceCase {
  const char* merchant;
  const char* item;
  std::int32_t id;
  std::int32_t gold_needed;
};

class ItemChoice : public ::testing::TestWithParam<ChoiceCase>, public HubFixture {};

TEST_P(ItemChoice, KeepsTheIdAtThePriceAndDropsItOneBelow) {
  const ChoiceCase& c = GetParam();
  start_as(1);
  click(c.merchant);

  var("Gold") = c.gold_needed;
  click(c.item);
  EXPECT_EQ(var("ChosenItem"), c.id);
  EXPECT_EQ(var("Gold"), c.gold_needed) << "choosing costs nothing";

  // The id is still chosen from the first click, so a 0 shows that this click cleared it. For
  // Image25, 600 gold keeps id 6 and 599 gives 0.
  var("Gold") = c.gold_needed - 1;
  click(c.item);
  EXPECT_EQ(var("ChosenItem"), 0);
}

// The second merchant's ids follow the places: upper row 26, 31, 30 is 7, 8, 9.
INSTANTIATE_TEST_SUITE_P(Catalogue, ItemChoice,
                         ::testing::Values(ChoiceCase{"Image7", "Image20", 1, 1000},
                                           ChoiceCase{"Image7", "Image23", 4, 15000},
                                           ChoiceCase{"Image7", "Image25", 6, 600},
                                           ChoiceCase{"Image5", "Image26", 7, 450},
                                           ChoiceCase{"Image5", "Image31", 8, 500},
                                           ChoiceCase{"Image5", "Image30", 9, 1000},
                                           ChoiceCase{"Image5", "Image27", 10, 3000},
                                           ChoiceCase{"Image5", "Image29", 12, 10000},
                                           ChoiceCase{"Image6", "Image32", 13, 1600},
                                           ChoiceCase{"Image6", "Image37", 18, 2200}));

TEST(ItemChoiceRules, AShortPurseDropsTheEarlierChoiceAndHintsShowAsWritten) {
  HubFixture f;
  f.start_as(1);
  f.click("Image7");
  f.click("Image20");
  ASSERT_EQ(f.var("ChosenItem"), 1);
  f.click("Image23");  // 15000 with 1000 gold
  EXPECT_EQ(f.var("ChosenItem"), 0);

  f.click("Image5");
  const ui::Component& item12 = f.hub("Image29");
  // Hints are looked up by position, so the point is taken 50 pixels inside the picture's own
  // corner.
  EXPECT_EQ(f.ui.hint_at(item12.left + 50, item12.top + 50), "gold:1000  atack+60");
  // 9999 is well above the hint's 1000 and one short of 10000, so the result tells which number
  // the click obeys.
  f.var("Gold") = 9999;
  f.click("Image29");
  EXPECT_EQ(f.var("ChosenItem"), 0) << "item 12 needs 10000 whatever its hint says";
}

TEST(Potion, OfferedByTheTreeAndWithdrawnByItsBackButton) {
  HubFixture f;
  f.start_as(1);
  EXPECT_FALSE(f.hub("Image42").enabled()) << "the hub was created with no gold";
  f.click("Image38");
  EXPECT_TRUE(f.hub("Image42").visible && f.hub("Image42").enabled());
  EXPECT_TRUE(f.hub("BitBtn1").visible);
  EXPECT_EQ(f.ui.hint_at(650, 540), "Gold:300  hp+300");
  f.click("BitBtn1");
  EXPECT_FALSE(f.hub("Image42").visible || f.hub("Image42").enabled());
  EXPECT_FALSE(f.hub("BitBtn1").visible);
  // Unlike the shops' back buttons, this one is hidden but stays enabled.
  EXPECT_TRUE(f.hub("BitBtn1").enabled());
}

// A human on the hub, offered the potion with `gold` in the purse, clicks it.
struct PotionBuyer : HubFixture {
  // The purse is set after the tree's click, so the potion is already on offer when the tested
  // amount arrives. The purchase has been attempted by the time the constructor returns.
  explicit PotionBuyer(std::int32_t gold) {
    start_as(1);
    click("Image38");
    var("Gold") = gold;
    click("Image42");
  }
};

TEST(Potion, At300GoldHealsForAllOfIt) {
  PotionBuyer f(300);
  EXPECT_EQ(f.var("Gold"), 0);
  EXPECT_EQ(f.var("HeroHp"), 800);
  EXPECT_EQ(f.texts(f.game.hero.gold_panels), std::vector<std::string>(8, "0"));
  EXPECT_EQ(f.texts(f.game.hero.hp_panels), std::vector<std::string>(8, "800"));
  EXPECT_TRUE(f.hub("Image42").enabled()) << "it can be bought again";
}

TEST(Potion, At299GoldLocksUntilTheTreeIsClickedAgain) {
  PotionBuyer f(299);
  EXPECT_EQ(f.var("Gold"), 299);
  EXPECT_EQ(f.var("HeroHp"), 500);
  // Gold was set through the variable alone, so the panel still shows the starting 1000; a refused
  // purchase must not refresh it.
  EXPECT_EQ(f.hub("Panel2").caption, "1000") << "no panel written";
  EXPECT_TRUE(f.hub("Image42").visible);
  EXPECT_FALSE(f.hub("Image42").enabled());

  // 600 would pay for two potions, so unchanged gold shows that the lock refuses the click, not
  // the price.
  f.var("Gold") = 600;
  f.click("Image42");
  EXPECT_EQ(f.var("Gold"), 600) << "a locked potion takes no clicks";
  f.click("Image38");
  EXPECT_TRUE(f.hub("Image42").enabled());
  // The first purchase leaves the potion enabled, so the second counts too: 600 - 2 x 300 = 0 gold
  // and 500 + 2 x 300 = 1100 hp.
  f.click("Image42");
  f.click("Image42");
  EXPECT_EQ(f.var("Gold"), 0);
  EXPECT_EQ(f.var("HeroHp"), 1100);
}

}  // namespace
