// The eighteen shop items: where the hub shows them, what they cost and what they add once equipped.
#pragma once

#include <cstdint>
#include <span>
#include <string_view>

#include "i18n/catalog.h"

namespace shop {

struct Item {
  std::int32_t id;             // the number a choice keeps in ChosenItem
  std::string_view picture;    // the hub's component that shows it
  std::string_view click;      // its click handler on the hub
  std::string_view icon;       // the picture file it shows, on the hub and in the slot it is equipped in
  std::string_view hint;       // shown as is, even where it disagrees with the values
  std::int32_t price;          // gold needed to choose it, and charged when it is equipped
  std::int32_t attack;
  std::int32_t speed;
};

// Ids follow the places on the hub, not the picture names: the second
// merchant's upper row is Image26, Image31, Image30.
inline constexpr Item kItems[] = {
    {1, "Image20", "Image20Click", "item_01", i18n::N_("gold:1000  atack+10"), 1000, 10, 0},
    {2, "Image21", "Image21Click", "item_02", i18n::N_("gold:1500  atack+18"), 1500, 18, 0},
    {3, "Image22", "Image22Click", "item_03", i18n::N_("gold:750  atack+10  speed+4"), 750, 10, 4},
    {4, "Image23", "Image23Click", "item_04", i18n::N_("gold:15000  atack+90"), 15000, 90, 0},
    {5, "Image24", "Image24Click", "item_05", i18n::N_("gold:500 atack+7"), 500, 7, 0},
    {6, "Image25", "Image25Click", "item_06", i18n::N_("gold:600 speed+7"), 600, 0, 6},
    {7, "Image26", "Image26Click", "item_07", i18n::N_("gold:450  atack+2  speed+4"), 450, 2, 4},
    {8, "Image31", "Image31Click", "item_08", i18n::N_("gold:500  speed+6"), 500, 0, 6},
    {9, "Image30", "Image30Click", "item_09", i18n::N_("gold:1000  atack+15"), 1000, 15, 0},
    {10, "Image27", "Image27Click", "item_10", i18n::N_("gold:3000  atack+30"), 3000, 30, 0},
    {11, "Image28", "Image28Click", "item_11", i18n::N_("gold:6000 atack+45"), 6000, 45, 0},
    {12, "Image29", "Image29Click", "item_12", i18n::N_("gold:1000  atack+60"), 10000, 60, 0},
    {13, "Image32", "Image32Click", "item_13", i18n::N_("gold:1600  atack+10"), 1600, 10, 0},
    {14, "Image33", "Image33Click", "item_14", i18n::N_("gold:2100 atack+21"), 2100, 21, 0},
    {15, "Image34", "Image34Click", "item_15", i18n::N_("gold:500  atack+3  speed+3"), 500, 3, 3},
    {16, "Image35", "Image35Click", "item_16", i18n::N_("gold:450  atack+6"), 450, 6, 0},
    {17, "Image36", "Image36Click", "item_17", i18n::N_("gold:1000  atack+10"), 1000, 10, 0},
    {18, "Image37", "Image37Click", "item_18", i18n::N_("gold:2200  atack+24"), 2200, 24, 0},
};

// The item with this id, or nullptr when there is none (0: nothing chosen).
constexpr const Item* find(std::int32_t id) {
  for (const Item& item : kItems) {
    if (item.id == id) return &item;
  }
  return nullptr;
}

}  // namespace shop
