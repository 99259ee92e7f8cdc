// A screen: its components in creation order, its drawing order and its handlers.
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "ui/color.h"
#include "ui/component.h"
#include "ui/font.h"
#include "ui/layout.h"

namespace ui {

// Every screen has the same logical client size on every display; the hub's
// client area lies below its menu bar.
inline constexpr std::int32_t kClientWidth = 1024;
inline constexpr std::int32_t kClientHeight = 744;
inline constexpr std::int32_t kMenuBarHeight = 24;

class Screen {
 public:
  Screen(std::string name, Color color, bool has_menu);
  Screen(const Screen&) = delete;
  Screen& operator=(const Screen&) = delete;

  const std::string& name() const { return name_; }
  const std::string& caption() const { return caption_; }
  Color color() const { return color_; }
  bool has_menu() const { return has_menu_; }
  std::int32_t client_width() const { return kClientWidth; }
  std::int32_t client_height() const { return has_menu_ ? kClientHeight - kMenuBarHeight : kClientHeight; }

  bool visible = false;
  bool enabled = true;
  std::function<void(int key)> on_key;
  // From the screen's design (ui::ScreenDesign).
  std::string default_button;
  bool lists_frontend_keys = false;
  std::span<const Note> notes;  // static data of the screen's design
  bool offers_guide = false;
  std::string music;

  // Adds a component at the end of the creation order (and, for pictures and
  // labels, at the top of the drawing order).
  Component& add(std::string name, Kind kind);

  // The component called `name`, or nullptr.
  Component* find(std::string_view name) const;
  // The component called `name`; it must exist.
  Component& at(std::string_view name) const;

  const std::vector<std::unique_ptr<Component>>& components() const { return components_; }
  // Pictures and labels, back to front.
  const std::vector<Component*>& drawing_order() const { return drawing_order_; }
  // Menu items in the order of the menu bar.
  std::vector<Component*> menu_items() const;

  void bring_to_front(Component& c);
  void send_to_back(Component& c);

  // The component a click at (x, y) reaches: the topmost visible and enabled
  // one, panels, buttons, radio buttons and edits above every picture and label.
  Component* clickable_at(std::int32_t x, std::int32_t y) const;
  // The component the pointer rests on: the topmost visible one, enabled or not.
  Component* visible_at(std::int32_t x, std::int32_t y) const;

  // Checks a radio button and unchecks the other radio buttons of this screen.
  void check_radio(Component& radio);

  // The screen's own integer variables, held here so the simulator and the
  // tests reach them by name. Declaring one twice gives the same variable.
  std::int32_t& declare(std::string_view name);
  // The variable called `name`, or nullptr.
  std::int32_t* variable(std::string_view name);
  // Every variable, by name.
  const std::map<std::string, std::int32_t, std::less<>>& variables() const { return variables_; }

 private:
  Component* topmost_at(std::int32_t x, std::int32_t y, bool need_enabled) const;

  std::string name_;
  std::string caption_;
  Color color_;
  bool has_menu_;
  std::vector<std::unique_ptr<Component>> components_;
  std::vector<Component*> drawing_order_;
  std::map<std::string, std::int32_t, std::less<>> variables_;
};

}  // namespace ui
