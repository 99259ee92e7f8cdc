// Menu bar items laid out left to right, each as wide as its text plus padding.
#include "frontend/sdl/menu_bar.h"

namespace desktop {
namespace {

// Places the visible menu items side by side from the left edge, and uses that one layout for both
// hit tests and drawing. The two callers must measure text with the same face and size, or clicks
// would miss the items as drawn. Drawing paints the bar, its bottom line, the hover box and the
// caption in that order, each over the last.
constexpr int kPadding = 9;
constexpr ui::Color kBar{240, 240, 240};
constexpr ui::Color kLine{218, 218, 218};
constexpr ui::Color kHoverFill{204, 232, 255};
constexpr ui::Color kHoverEdge{153, 209, 255};
constexpr ui::Color kGreyText{160, 160, 160};

}  // namespace

std::vector<MenuSlot> layout_menu_bar(const ui::Screen& screen, const MeasureText& measure) {
  std::vector<MenuSlot> slots;
  int x = 0;
  for (const ui::Component* item : screen.menu_items()) {
    if (!item->visible) continue;
    // A caption 30 wide makes a slot of 48, and the next item starts right at its end.
    const int w = measure(item->caption) + 2 * kPadding;
    slots.push_back({item, x, w});
    x += w;
  }
  return slots;
}

const ui::Component* menu_item_at(const std::vector<MenuSlot>& slots, int x) {
  for (const MenuSlot& s : slots) {
    // The shared edge of two slots belongs to the right one: with slots 0 to 48 and 48 to 90, x 48
    // picks the second.
    if (x >= s.left && x < s.left + s.width) return s.item;
  }
  return nullptr;
}

void draw_menu_bar(Canvas& canvas, const ui::Screen& screen, const ui::Component* hovered) {
  canvas.bounds = intersect(canvas.window_px(0, 0, ui::kClientWidth, ui::kMenuBarHeight), canvas.view.content());
  if (!canvas.clip(canvas.bounds)) return;
  canvas.fill(canvas.bounds, kBar);
  canvas.fill(canvas.window_px(0, ui::kMenuBarHeight - 1, ui::kClientWidth, 1), kLine);
  const FaceChoice face = interface_face();
  const auto slots = layout_menu_bar(screen, [&](std::string_view s) {
    return canvas.measure(s, face, kChromeTextSize).x;
  });
  for (const MenuSlot& s : slots) {
    const SDL_Rect box = canvas.window_px(s.left, 0, s.width, ui::kMenuBarHeight - 1);
    if (s.item == hovered && s.item->enabled()) {
      canvas.fill(box, kHoverEdge);
      const int w = canvas.line();
      // Filling inside the edge colour leaves a border one line thick.
      canvas.fill({box.x + w, box.y + w, box.w - 2 * w, box.h - 2 * w}, kHoverFill);
    }
    const ui::Color colour = s.item->enabled() ? ui::colors::clBlack : kGreyText;
    canvas.text(s.item->caption, face, kChromeTextSize, colour, box, Align::Centre, Align::Centre);
  }
}

}  // namespace desktop
