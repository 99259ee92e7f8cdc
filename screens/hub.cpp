// Form3: the hub: walking, merchants, the potion tree and three portals.
#include "screens/hub.h"

#include <algorithm>
#include <array>
#include <iterator>
#include <string_view>

#include "rules/walking.h"
#include "screens/characteristics.h"
#include "screens/credits.h"
#include "screens/final_boss.h"
#include "screens/help.h"
#include "screens/places.h"
#include "screens/scorpions.h"
#include "screens/shop_items.h"
#include "screens/warriors.h"
#include "state/saturating.h"

namespace {

using namespace ui;

constexpr Font kHubFont{.family = "Arial", .height = 24};

// A shop item's picture, hidden until its merchant opens the shop.
constexpr Row shop_item(std::int32_t id, std::int32_t left, std::int32_t top, std::int32_t size) {
  const shop::Item& item = *shop::find(id);
  return picture(item.picture, left, top, size, size)
      .hidden()
      .disabled()
      .shows(item.icon)
      .stretched()
      .hinted(item.hint)
      .on(item.click);
}

constexpr Row tent(std::string_view name, std::int32_t left, std::int32_t top) {
  return picture(name, left, top, 70, 70).shows("tent").see_through();
}

constexpr Row kLayout[] = {
    picture("Image1", 424, 312, 50, 50).see_through(),
    picture("Image2", 480, 176, 50, 50).hidden().disabled().shows("hero_spirit").see_through(),
    picture("Image3", 488, 232, 50, 50).hidden().disabled().shows("hero_troll").see_through(),
    picture("Image4", 312, 250, 50, 50).hidden().disabled().shows("hero_human").see_through(),
    picture("Image5", 632, 160, 50, 50).shows("merchant_tree").see_through().on("Image5Click"),
    picture("Image6", 72, 656, 50, 50).shows("merchant_south").see_through().on("Image6Click"),
    picture("Image7", 64, 24, 50, 50).shows("merchant_weapons").see_through().on("Image7Click"),
    picture("Image10", 8, 64, 50, 30).shows("stall_weapons").see_through(),
    picture("Image8", 128, 680, 50, 30).shows("stall_south").see_through(),
    picture("Image9", 584, 208, 50, 30).shows("stall_tree").see_through(),
    tent("Image11", 3, -8),
    tent("Image12", 3, 632),
    tent("Image13", 928, 632),
    tent("Image14", 840, 632),
    tent("Image15", 744, 632),
    tent("Image16", 648, 632),
    tent("Image17", 552, 632),
    tent("Image18", 448, 632),
    tent("Image19", 352, 632),
    shop_item(1, 168, 16, 97),
    shop_item(2, 280, 16, 97),
    shop_item(3, 392, 16, 97),
    shop_item(4, 168, 128, 97),
    shop_item(5, 280, 128, 97),
    shop_item(6, 392, 128, 97),
    shop_item(7, 688, 216, 100),
    shop_item(10, 688, 328, 100),
    shop_item(11, 800, 328, 100),
    shop_item(12, 912, 328, 100),
    shop_item(9, 912, 216, 100),
    shop_item(8, 800, 216, 100),
    shop_item(13, 144, 400, 100),
    shop_item(14, 256, 400, 100),
    shop_item(15, 368, 400, 100),
    shop_item(16, 144, 512, 100),
    shop_item(17, 256, 512, 100),
    shop_item(18, 368, 512, 100),
    picture("Image38", 496, 232, 169, 257).shows("potion_tree").see_through().on("Image38Click"),
    picture("Image39", 16, 320, 97, 193).shows("portal_magenta").see_through(),
    picture("Image40", 920, 288, 89, 193).shows("portal_green").see_through(),
    picture("Image41", 440, 0, 106, 193).shows("portal_fire").see_through(),
    label("Label1", 744, 0, 33, 27, "HP"),
    picture("Image42", 599, 454, 105, 105)
        .hidden()
        .disabled()
        .shows("potion")
        .stretched()
        .hinted("Gold:300  hp+300")
        .on("Image42Click"),
    label("Label2", 544, 0, 47, 27, "gold"),
    button("Button1", 216, 256, 75, 25, "назад").hidden().disabled().on("Button1Click"),
    button("Button2", 752, 440, 75, 25, "назад").hidden().disabled().on("Button2Click"),
    button("Button3", 248, 624, 75, 25, "назад").hidden().disabled().on("Button3Click"),
    panel("Panel1", 784, 0, 97, 25),
    button("BitBtn1", 607, 566, 75, 25, "назад").hidden().on("BitBtn1Click"),
    panel("Panel2", 592, 0, 113, 25),
    main_menu("MainMenu1"),
    menu_item("N1", "ХАРАКТЕРИСТИКИ", "N1Click"),
    menu_item("N2", "СОЗДАТЕЛИ", "N2Click"),
    menu_item("Help1", "Help", "Help1Click"),
};
static_assert(std::size(kLayout) == 54);

// Items by their id in shop::kItems, which names their pictures.
struct Shop {
  std::string_view merchant_click;
  std::string_view back_button;
  std::string_view back_click;
  std::array<std::int32_t, 6> items;  // in the order they appear
  // Items that lie under a portal created after them, raised above it in
  // this order; 0 for none.
  std::array<std::int32_t, 2> raised;
};

constexpr Shop kShops[] = {
    {"Image7Click", "Button1", "Button1Click", {1, 2, 3, 4, 5, 6}, {3, 6}},
    {"Image5Click", "Button2", "Button2Click", {7, 10, 11, 12, 9, 8}, {9, 12}},
    {"Image6Click", "Button3", "Button3Click", {13, 14, 15, 16, 17, 18}, {}},
};

// Every item is sold by one merchant, once, a shop sells only items there are,
// and a raised item is one of its own. (Ids are compared, not the pointers
// shop::find returns: GCC's sanitizers make those no constant.)
constexpr bool each_item_in_one_shop() {
  for (const Shop& s : kShops) {
    for (std::int32_t id : s.items) {
      if (std::none_of(std::begin(shop::kItems), std::end(shop::kItems),
                       [id](const shop::Item& item) { return item.id == id; })) {
        return false;
      }
    }
  }
  for (const shop::Item& item : shop::kItems) {
    int sold = 0;
    for (const Shop& s : kShops) {
      for (std::int32_t id : s.items) sold += id == item.id;
    }
    if (sold != 1) return false;
  }
  for (const Shop& s : kShops) {
    for (std::int32_t raised : s.raised) {
      if (raised != 0 && std::find(s.items.begin(), s.items.end(), raised) == s.items.end()) return false;
    }
  }
  return true;
}
static_assert(each_item_in_one_shop());

// Portals in the order the hub tests them, each with the arena it leads into.
struct Portal {
  std::string_view picture;
  void (*enter)(const Places&);
};

constexpr Portal kPortals[] = {
    {"Image40", [](const Places& p) { p.warriors->enter_from_hub(); }},
    {"Image39", [](const Places& p) { p.scorpions->enter_from_hub(); }},
    {"Image41", [](const Places& p) { p.final_boss->enter_from_hub(); }},
};

constexpr std::int32_t kPotionPrice = 300;
constexpr std::int32_t kPotionHeal = 300;

void show(Component& c, bool on) {
  c.visible = on;
  c.set_enabled(on);
}

constexpr int kShopCount = static_cast<int>(std::size(kShops));
constexpr int kItemCount = static_cast<int>(std::size(shop::kItems));

// The menu, the potion tree, then each merchant and back button, then each item.
constexpr auto kHandlers = [] {
  std::array<Binding<TForm3>, 6 + 2 * kShopCount + kItemCount> b{{
      {"Image38Click", &TForm3::Image38Click},
      {"BitBtn1Click", &TForm3::BitBtn1Click},
      {"Image42Click", &TForm3::Image42Click},
      {"N1Click", &TForm3::N1Click},
      {"N2Click", &TForm3::N2Click},
      {"Help1Click", &TForm3::Help1Click},
  }};
  std::size_t n = 6;
  for (int i = 0; i < kShopCount; ++i) {
    b[n++] = {kShops[i].merchant_click, &TForm3::open_shop, i};
    b[n++] = {kShops[i].back_click, &TForm3::close_shop, i};
  }
  for (int i = 0; i < kItemCount; ++i) b[n++] = {shop::kItems[i].click, &TForm3::choose, i};
  return b;
}();
constexpr ScreenDesign kScreen{
    .name = "Form3", .color = colors::clGreen, .has_menu = true, .font = kHubFont, .music = "hub"};
constexpr auto kWiring = wire<kScreen, kLayout, kHandlers>();

}  // namespace

void TForm3::create() {
  build(kWiring);
  screen->on_key = [this](int key) { FormKeyDown(key); };
  hero_ = &screen->at("Image1");
  for (const Portal& p : kPortals) portals_.push_back(&screen->at(p.picture));
  potion_ = &screen->at("Image42");
  potion_back_ = &screen->at("BitBtn1");
  for (const Shop& s : kShops) {
    OpenShop& open = shops_.emplace_back();
    for (std::int32_t id : s.items) open.items.push_back(&screen->at(shop::find(id)->picture));
    open.back = &screen->at(s.back_button);
    for (std::int32_t id : s.raised) {
      if (id != 0) open.raised.push_back(&screen->at(shop::find(id)->picture));
    }
  }
  FormCreate();
}

void TForm3::FormCreate() {
  if (world.hero.Gold <= kPotionPrice) potion_->set_enabled(false);
}

void TForm3::FormKeyDown(int key) {
  rules::walk(*hero_, key, world.hero.HeroSpeed);
  for (std::size_t i = 0; i < std::size(kPortals); ++i) {
    if (rules::HeroInside(*hero_, *portals_[i])) kPortals[i].enter(places);
  }
}

void TForm3::open_shop(int i) {
  const OpenShop& s = shops_[i];
  for (Component* item : s.items) show(*item, true);
  show(*s.back, true);
  for (Component* item : s.raised) screen->bring_to_front(*item);
}

void TForm3::close_shop(int i) {
  const OpenShop& s = shops_[i];
  for (Component* item : s.items) show(*item, false);
  show(*s.back, false);
}

void TForm3::choose(int index) {
  const shop::Item& item = shop::kItems[index];
  world.hero.ChosenItem = item.id;
  // A short purse also drops whatever was chosen before.
  if (world.hero.Gold < item.price) world.hero.ChosenItem = 0;
}

void TForm3::Image38Click() {
  show(*potion_, true);
  potion_back_->visible = true;
}

void TForm3::BitBtn1Click() {
  show(*potion_, false);
  potion_back_->visible = false;
}

void TForm3::Image42Click() {
  state::Hero& h = world.hero;
  if (h.Gold < kPotionPrice) {
    // Stays in sight but takes no clicks until the tree offers it again.
    potion_->set_enabled(false);
    return;
  }
  state::add_to(h.HeroHp, kPotionHeal);
  state::take_from(h.Gold, kPotionPrice);
  h.ShowGold();
  h.ShowHp();
}

void TForm3::N1Click() { world.ui.switch_screen(*screen, *places.characteristics->screen); }

void TForm3::N2Click() {
  world.ui.switch_screen(*screen, *places.credits->screen);
  places.credits->put_background_behind();
}

void TForm3::Help1Click() {
  world.ui.switch_screen(*screen, *places.help->screen);
  places.help->put_background_behind();
}
