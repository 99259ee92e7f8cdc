// Form3: the hub: walking, merchants, the potion tree and three portals.
#pragma once

#include <cstdint>
#include <vector>

#include "screens/form_base.h"

struct TForm3 : TFormBase {
  using TFormBase::TFormBase;
  void create() override;

  void FormCreate();
  // An arrow walks the hero; every key then tests the three portals.
  void FormKeyDown(int key);

  // Merchants open their shops (0: Image7, 1: Image5, 2: Image6); the back
  // buttons close them.
  void open_shop(int shop);
  void close_shop(int shop);
  // An item click (its index in shop::kItems) keeps the item as the choice if
  // the purse holds its price.
  void choose(int item);

  void Image38Click();
  void BitBtn1Click();
  void Image42Click();

  void N1Click();
  void N2Click();
  void Help1Click();

  // The hub's hero sprite, Image1.
  ui::Component& hero() const { return *hero_; }
  // The potion the tree offers (Image42).
  const ui::Component& potion() const { return *potion_; }

 private:
  // The hero sprite and the portals, looked up once: every key press uses them.
  ui::Component* hero_ = nullptr;
  std::vector<ui::Component*> portals_;  // in the order they are tested
  ui::Component* potion_ = nullptr;       // Image42
  ui::Component* potion_back_ = nullptr;  // BitBtn1
  // Each shop's items, back button and raised items, as open_shop uses them.
  struct OpenShop {
    std::vector<ui::Component*> items;
    ui::Component* back = nullptr;
    std::vector<ui::Component*> raised;
  };
  std::vector<OpenShop> shops_;
};
