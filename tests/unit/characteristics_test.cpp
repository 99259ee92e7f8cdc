// The characteristics screen: equipping chosen items, slot 1's lock, refresh and the clear's refund.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "hub_fixture.h"
#include "screens/shop_items.h"

namespace {

struct Equip : HubFixture {
  ui::Component& slot(int n) { return at("Form4", "Image" + std::to_string(n)); }
  // Chooses an item at a merchant and equips it in `n`, returning to the hub.
  void buy(const char* merchant, const char* item, int n) {
    click(merchant);
    click(item);
    ui.menu("N1");
    click("Image" + std::to_string(n));
    click("Button1");
  }
  void on_slots(const char* button) {
    ui.menu("N1");
    click(button);
    click("Button1");
  }
};

TEST(Characteristics, PlacingChargesAndRaisesAndTheClearGivesHalfBack) {
  Equip f;
  f.start_as(3);
  f.var("Gold") = 15000;
  f.buy("Image7", "Image23", 2);  // item 4: +90 attack for 15000

  EXPECT_EQ(f.var("Gold"), 0);
  EXPECT_EQ(f.var("HeroAttack"), 124);
  EXPECT_EQ(f.var("HeroSpeed"), 5);
  EXPECT_EQ(f.var("Form4.ItemSpend"), 15000);
  EXPECT_EQ(f.var("ChosenItem"), 0);
  EXPECT_EQ(f.texts(f.game.hero.gold_panels), std::vector<std::string>(8, "0"));
  EXPECT_EQ(f.slot(2).picture.name(), "item_04");
  for (int n = 1; n <= 6; ++n) EXPECT_EQ(f.slot(n).enabled(), n != 2) << "slot " << n;

  f.on_slots("Button3");
  EXPECT_EQ(f.var("Gold"), 7500);
  EXPECT_EQ(f.var("HeroAttack"), 34);
  EXPECT_EQ(f.var("HeroSpeed"), 5);
  EXPECT_EQ(f.var("Form4.ItemSpend"), 0);
  EXPECT_EQ(f.at("Form4", "Panel2").caption, "7500");
  for (int n = 1; n <= 6; ++n) {
    EXPECT_TRUE(f.slot(n).picture.empty()) << "slot " << n;
    EXPECT_TRUE(f.slot(n).enabled()) << "slot " << n;
  }
}

// Each item, equipped, shows the picture the hub shows for it, though the
// item ids follow the places on the hub and not the picture names.
TEST(Characteristics, AnEquippedItemShowsThePictureTheHubShowsForIt) {
  Equip f;
  f.start_as(1);
  for (const shop::Item& item : shop::kItems) {
    const std::string place(item.picture);
    const int number = std::stoi(place.substr(5));  // the weapons merchant's are Image20..25, the tree's ..31
    const char* merchant = number <= 25 ? "Image7" : number <= 31 ? "Image5" : "Image6";
    f.var("Gold") = 100000;
    f.buy(merchant, place.c_str(), 3);
    EXPECT_FALSE(f.slot(3).picture.empty()) << "item " << item.id;
    EXPECT_EQ(f.slot(3).picture, f.hub(item.picture).picture) << "item " << item.id;
    f.on_slots("Button3");
  }
}

struct RefundCase {
  std::vector<std::pair<const char*, const char*>> items;  // merchant, item
  std::int32_t spent, refund;
};

class Refund : public ::testing::TestWithParam<RefundCase>, public Equip {};

TEST_P(Refund, IsHalfOfWhatTheEquippedItemsCost) {
  const RefundCase& c = GetParam();
  start_as(1);
  var("Gold") = 10000;
  int n = 2;
  for (const auto& [merchant, item] : c.items) buy(merchant, item, n++);
  ASSERT_EQ(var("Gold"), 10000 - c.spent);
  on_slots("Button3");
  EXPECT_EQ(var("Gold"), 10000 - c.spent + c.refund);
  on_slots("Button3");
  EXPECT_EQ(var("Gold"), 10000 - c.spent + c.refund) << "a second clear gives nothing";
  EXPECT_EQ(var("HeroAttack"), 20);
  EXPECT_EQ(var("HeroSpeed"), 15);
}

INSTANTIATE_TEST_SUITE_P(Prices, Refund,
                         ::testing::Values(RefundCase{{{"Image7", "Image25"}}, 600, 300},
                                           RefundCase{{{"Image6", "Image35"}}, 450, 225},
                                           RefundCase{{{"Image7", "Image20"}, {"Image7", "Image21"}}, 2500, 1250},
                                           RefundCase{{{"Image5", "Image29"}}, 10000, 5000}));

TEST(Characteristics, AnEmptyClickLocksOnlySlotOne) {
  Equip f;
  f.start_as(1);
  f.buy("Image7", "Image24", 3);  // item 5 in slot 3; nothing chosen any more
  f.ui.menu("N1");
  f.click("Image4");
  EXPECT_TRUE(f.slot(4).enabled());
  EXPECT_TRUE(f.slot(4).picture.empty());
  f.click("Image1");
  EXPECT_FALSE(f.slot(1).enabled());
  EXPECT_TRUE(f.slot(1).picture.empty());
  EXPECT_EQ(f.var("Gold"), 500) << "empty clicks charge nothing";

  f.click("Button1");
  f.click("Image7");
  f.click("Image24");
  f.ui.menu("N1");
  f.click("Image1");  // locked: the choice stays
  EXPECT_EQ(f.var("ChosenItem"), 5);
  EXPECT_TRUE(f.slot(1).picture.empty());

  f.var("ChosenItem") = 19;  // no such item: nothing placed, but the lock still holds
  f.click("Image5");
  EXPECT_EQ(f.var("ChosenItem"), 0);
  EXPECT_TRUE(f.slot(5).enabled());
  EXPECT_EQ(f.var("Gold"), 500);
}

TEST(Characteristics, PlacingChargesTheFullPriceEvenIntoNegativeGold) {
  Equip f;
  f.start_as(1);
  f.click("Image7");
  f.click("Image20");  // item 1 for 1000, with exactly 1000
  f.click("Image38");
  f.click("Image42");  // a potion: 700 left
  f.ui.menu("N1");
  f.click("Image6");
  EXPECT_EQ(f.var("Gold"), -300);
  EXPECT_EQ(f.var("HeroAttack"), 30);
  EXPECT_EQ(f.texts(f.game.hero.gold_panels), std::vector<std::string>(8, "-300"));
}

TEST(Characteristics, SpeedsAddUpAndRefreshShowsValuesOnlyWhenClicked) {
  Equip f;
  f.start_as(2);
  f.var("Gold") = 5000;
  f.buy("Image5", "Image31", 2);  // item 8: speed +6
  f.buy("Image7", "Image25", 4);  // item 6: speed +6 (its hint says 7)
  EXPECT_EQ(f.var("HeroSpeed"), 22);
  f.ui.menu("N1");
  EXPECT_EQ(f.at("Form4", "Edit2").caption, "");
  f.click("Button2");
  EXPECT_EQ(f.at("Form4", "Edit1").caption, "27");
  EXPECT_EQ(f.at("Form4", "Edit2").caption, "22");
  f.click("Button3");
  EXPECT_EQ(f.at("Form4", "Edit2").caption, "22") << "the clear leaves the fields";
  f.click("Button2");
  EXPECT_EQ(f.at("Form4", "Edit1").caption, "27");
  EXPECT_EQ(f.at("Form4", "Edit2").caption, "10");
}

}  // namespace
