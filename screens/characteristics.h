// Form4: the characteristics screen: six equipment slots.
#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "screens/form_base.h"

struct TForm4 : TFormBase {
  using TFormBase::TFormBase;
  void create() override;

  // Equips the chosen item in slot 1..6 (Image1..Image6), charging its price.
  void PlaceItem(int slot);
  void Button1Click();  // back to the hub
  void Button2Click();  // shows attack and speed
  void Button3Click();  // empties the slots, back to the class's values, half the money back

  // Gold paid for the items equipped since the last clear; held by the screen.
  std::int32_t* ItemSpend = nullptr;

  // The six slots, slot 1 first.
  std::span<ui::Component* const> slots() const { return slots_; }

 private:
  std::vector<ui::Component*> slots_;  // Image1..Image6
  ui::Component* blank_ = nullptr;  // Image7, the empty slot's look
  ui::Component* attack_edit_ = nullptr;  // Edit1
  ui::Component* speed_edit_ = nullptr;   // Edit2
};
