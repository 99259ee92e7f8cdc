// Menu bar items laid out left to right, each as wide as its text plus padding.
#include "frontend/menu_bar.h"

#include "frontend/overlay.h"

namespace frontend {
namespace {

constexpr int kPadding = 9;
constexpr ui::Color kBar{240, 240, 240};
constexpr ui::Color kLine{218, 218, 218};
constexpr ui::Color kHoverFill{204, 232, 255};
constexpr ui::Color kHoverEdge{153, 209, 255};
constexpr ui::Color kGreyText{160, 160, 160};

}  // namespace

std::vector<MenuSlot> layout_menu_bar(const ui::Screen& screen, TextMeasure& measure) {
  std::vector<MenuSlot> slots;
  int x = 0;
  for (const ui::Component* item : screen.menu_items()) {
    if (!item->visible) continue;
    const int w = measure.measure(item->caption, interface_face(), kChromeTextSize).x + 2 * kPadding;
    slots.push_back({item, x, w});
    x += w;
  }
  return slots;
}

const ui::Component* menu_item_at(const std::vector<MenuSlot>& slots, int x) {
  for (const MenuSlot& s : slots) {
    if (x >= s.left && x < s.left + s.width) return s.item;
  }
  return nullptr;
}

void draw_menu_bar(Painter& painter, const ui::Screen& screen, const ui::Component* hovered) {
  painter.bounds = intersect(painter.window_px(0, 0, ui::kClientWidth, ui::kMenuBarHeight), painter.view.content());
  if (!painter.clip(painter.bounds)) return;
  painter.fill(painter.bounds, kBar);
  painter.fill(painter.window_px(0, ui::kMenuBarHeight - 1, ui::kClientWidth, 1), kLine);
  const Face face = interface_face();
  for (const MenuSlot& s : layout_menu_bar(screen, painter.measure_text)) {
    const Rect box = painter.window_px(s.left, 0, s.width, ui::kMenuBarHeight - 1);
    if (s.item == hovered && s.item->enabled()) {
      painter.fill(box, kHoverEdge);
      const int w = painter.line();
      painter.fill({box.x + w, box.y + w, box.w - 2 * w, box.h - 2 * w}, kHoverFill);
    }
    const ui::Color colour = s.item->enabled() ? ui::colors::clBlack : kGreyText;
    painter.text(s.item->caption, face, kChromeTextSize, colour, box, Align::Centre, Align::Centre);
  }
}

}  // namespace frontend
