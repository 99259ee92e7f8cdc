// The hub's menu bar: where its items lie, which one the pointer is on, and drawing it.
#pragma once

#include <vector>

#include "frontend/painter.h"
#include "frontend/text_measure.h"
#include "ui/screen.h"

namespace frontend {

// One visible item's place in the bar, in logical points from the left.
struct MenuSlot {
  const ui::Component* item;
  int left;
  int width;
};

std::vector<MenuSlot> layout_menu_bar(const ui::Screen& screen, TextMeasure& measure);
// The item at logical x in the bar, or nullptr.
const ui::Component* menu_item_at(const std::vector<MenuSlot>& slots, int x);

// Draws the bar across the top of the logical picture.
void draw_menu_bar(Painter& painter, const ui::Screen& screen, const ui::Component* hovered);

}  // namespace frontend
