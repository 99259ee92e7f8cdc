// Form4: the characteristics screen: six equipment slots.
#include "screens/characteristics.h"

#include <array>
#include <string>
#include <string_view>

#include "screens/hero_classes.h"
#include "screens/hub.h"
#include "screens/places.h"
#include "screens/shop_items.h"
#include "state/saturating.h"

namespace {

using namespace ui;

constexpr int kSlots = 6;
constexpr std::string_view kSlotNames[kSlots] = {"Image1", "Image2", "Image3", "Image4", "Image5", "Image6"};
constexpr std::string_view kSlotClicks[kSlots] = {"Image1Click", "Image2Click", "Image3Click",
                                                  "Image4Click", "Image5Click", "Image6Click"};

constexpr Row slot(int n, std::int32_t left, std::int32_t top, std::int32_t height) {
  return picture(kSlotNames[n - 1], left, top, 209, height).stretched().on(kSlotClicks[n - 1]);
}

constexpr Row kLayout[] = {
    slot(1, 656, 464, 193),
    slot(2, 432, 56, 193),
    slot(3, 656, 264, 185),
    slot(4, 656, 56, 193),
    slot(5, 432, 264, 185),
    slot(6, 432, 464, 193),
    label("Label2", 448, 0, 20, 13, "gold"),
    picture("Image7", 128, 256, 105, 105).hidden().disabled(),
    button("Button1", 80, 160, 75, 25, "Назад").on("Button1Click"),
    panel("Panel4", 24, 8, 185, 41, "DAMAGE"),
    panel("Panel5", 24, 56, 185, 41, "MOVE SPEED"),
    panel("Panel6", 641, 56, 15, 601),
    panel("Panel7", 432, 248, 209, 17),
    panel("Panel8", 432, 448, 209, 17),
    panel("Panel9", 656, 448, 209, 17),
    panel("Panel10", 656, 248, 209, 17),
    edit("Edit1", 216, 16, 121, 21).disabled(),
    edit("Edit2", 216, 64, 121, 21).disabled(),
    button("Button2", 80, 128, 75, 25, "Обновить").on("Button2Click"),
    panel("Panel2", 479, 0, 113, 25),
    // TRANSLATORS: "Отчистить" is the game's own spelling of "Очистить": it clears the slots.
    button("Button3", 272, 208, 75, 25, "Отчистить").on("Button3Click"),
};

constexpr auto kHandlers = [] {
  std::array<Binding<TForm4>, 3 + kSlots> b{{
      {"Button1Click", &TForm4::Button1Click},
      {"Button2Click", &TForm4::Button2Click},
      {"Button3Click", &TForm4::Button3Click},
  }};
  for (int n = 1; n <= kSlots; ++n) b[2 + n] = {kSlotClicks[n - 1], &TForm4::PlaceItem, n};
  return b;
}();
constexpr ScreenDesign kScreen{.name = "Form4", .color = colors::clBtnFace, .music = "hub"};
constexpr auto kWiring = wire<kScreen, kLayout, kHandlers>();

}  // namespace

void TForm4::create() {
  build(kWiring);
  ItemSpend = &screen->declare("ItemSpend");
  for (std::string_view name : kSlotNames) slots_.push_back(&screen->at(name));
  blank_ = &screen->at("Image7");
  attack_edit_ = &screen->at("Edit1");
  speed_edit_ = &screen->at("Edit2");
}

void TForm4::PlaceItem(int n) {
  state::Hero& h = world.hero;
  Component& slot = *slots_[n - 1];
  if (const shop::Item* item = shop::find(h.ChosenItem)) {
    slot.picture = world.ui.picture(item->icon);
    state::add_to(h.HeroAttack, item->attack);
    state::add_to(h.HeroSpeed, item->speed);
    // Paid here, whatever the purse holds now: it may go below zero.
    state::take_from(h.Gold, item->price);
    state::add_to(*ItemSpend, item->price);
    h.ShowGold();
    slot.set_enabled(false);
  }
  h.ChosenItem = 0;
  // Slot 1 locks on any click, even an empty one, until the next clear.
  if (n == 1) slot.set_enabled(false);
}

void TForm4::Button1Click() { world.ui.switch_screen(*screen, *places.hub->screen); }

void TForm4::Button2Click() {
  attack_edit_->caption = std::to_string(world.hero.HeroAttack);
  speed_edit_->caption = std::to_string(world.hero.HeroSpeed);
}

void TForm4::Button3Click() {
  state::Hero& h = world.hero;
  for (Component* slot : slots_) Platform::copy_picture(*slot, *blank_);
  if (const classes::HeroClassStart* c = classes::find(h.HeroClass)) {
    h.HeroAttack = c->attack;
    h.HeroSpeed = c->speed;
  }
  state::add_to(h.Gold, *ItemSpend / 2);
  h.ShowGold();
  *ItemSpend = 0;
  for (Component* slot : slots_) slot->set_enabled(true);
}
