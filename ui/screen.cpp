// Screens: lookup by name, drawing order, the click rule and radio groups.
#include "ui/screen.h"

#include <algorithm>
#include <cstdlib>
#include <cstdio>

namespace ui {

// Owns a screen's components in creation order and keeps a second list of plain pointers to the
// graphic ones, back to front. Adding a component feeds both lists, while raising or lowering one
// reorders only the second. Hit tests walk the lists from their ends, so the component drawn last
// is reached first.
Screen::Screen(std::string name, Color color, bool has_menu)
    : name_(std::move(name)), caption_(name_), color_(color), has_menu_(has_menu) {}

Component& Screen::add(std::string name, Kind kind) {
  auto c = std::make_unique<Component>();
  c->name = std::move(name);
  c->kind = kind;
  c->screen = this;
  c->index = static_cast<int>(components_.size());
  // Taken before the move empties c; it stays valid as the vector grows, since only the owning
  // pointers are relocated.
  Component& ref = *c;
  components_.push_back(std::move(c));
  if (is_graphic(kind)) drawing_order_.push_back(&ref);
  return ref;
}

Component* Screen::find(std::string_view name) const {
  for (const auto& c : components_) {
    if (c->name == name) return c.get();
  }
  return nullptr;
}

Component& Screen::at(std::string_view name) const {
  Component* c = find(name);
  if (!c) {
    std::fprintf(stderr, "orbovarn: %s has no component %.*s\n", name_.c_str(), static_cast<int>(name.size()), name.data());
    std::abort();
  }
  return *c;
}

std::vector<Component*> Screen::menu_items() const {
  std::vector<Component*> items;
  for (const auto& c : components_) {
    if (c->kind == Kind::MenuItem) items.push_back(c.get());
  }
  return items;
}

void Screen::bring_to_front(Component& c) {
  auto it = std::find(drawing_order_.begin(), drawing_order_.end(), &c);
  if (it == drawing_order_.end()) return;
  // The others keep their relative order: with A B C D, raising B gives A C D B.
  std::rotate(it, it + 1, drawing_order_.end());
}

void Screen::send_to_back(Component& c) {
  auto it = std::find(drawing_order_.begin(), drawing_order_.end(), &c);
  if (it == drawing_order_.end()) return;
  // The range ends just past c: with A B C D, lowering C gives C A B D.
  std::rotate(drawing_order_.begin(), it, it + 1);
}

Component* Screen::topmost_at(std::int32_t x, std::int32_t y, bool need_enabled) const {
  // Nothing outside the client area can be reached.
  if (x < 0 || y < 0 || x >= client_width() || y >= client_height()) return nullptr;
  // With need_enabled a disabled component is skipped, not blocking, so a click falls through to
  // whatever lies beneath it.
  auto reachable = [&](const Component& c) { return c.visible && (!need_enabled || c.enabled()) && c.contains(x, y); };
  // Windowed components never overlap one another; they sit above the rest.
  for (auto it = components_.rbegin(); it != components_.rend(); ++it) {
    if (is_windowed((*it)->kind) && reachable(**it)) return it->get();
  }
  for (auto it = drawing_order_.rbegin(); it != drawing_order_.rend(); ++it) {
    if (reachable(**it)) return *it;
  }
  return nullptr;
}

Component* Screen::clickable_at(std::int32_t x, std::int32_t y) const { return topmost_at(x, y, true); }

Component* Screen::visible_at(std::int32_t x, std::int32_t y) const { return topmost_at(x, y, false); }

void Screen::check_radio(Component& radio) {
  for (const auto& c : components_) {
    // Compared by address, so a radio button from another screen would leave all of this screen's
    // unchecked.
    if (c->kind == Kind::RadioButton) c->checked = c.get() == &radio;
  }
}

std::int32_t& Screen::declare(std::string_view name) {
  auto it = variables_.find(name);
  // A new variable starts at 0; map nodes never move, so references handed out earlier survive
  // later declarations.
  if (it == variables_.end()) it = variables_.emplace(std::string(name), 0).first;
  return it->second;
}

std::int32_t* Screen::variable(std::string_view name) {
  auto it = variables_.find(name);
  return it == variables_.end() ? nullptr : &it->second;
}

}  // namespace ui
