// One component of a screen: picture, panel, label, button, radio button, edit, timer or menu item.
#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "ui/color.h"
#include "ui/font.h"
#include "ui/picture.h"

namespace ui {

class Screen;
class Timers;

enum class Kind { Picture, Panel, Label, Button, RadioButton, Edit, Timer, MainMenu, MenuItem };

// Panels, buttons, radio buttons and edits are drawn, and take clicks, above
// every picture and label whatever their order.
inline bool is_windowed(Kind k) {
  return k == Kind::Panel || k == Kind::Button || k == Kind::RadioButton || k == Kind::Edit;
}
// Pictures and labels share one drawing order per screen.
inline bool is_graphic(Kind k) { return k == Kind::Picture || k == Kind::Label; }

class Component {
 public:
  std::string name;
  Kind kind = Kind::Picture;
  Screen* screen = nullptr;
  int index = 0;  // creation order within its screen

  std::int32_t left = 0, top = 0, width = 0, height = 0;
  bool visible = true;

  std::string caption;  // panel, label, button, edit and menu item text
  Font font;
  Color color = colors::clBtnFace;  // panel face, or a label's background
  bool transparent = false;         // picture: colour key; label: no background

  Picture picture;
  bool stretch = false;
  std::string hint;
  bool show_hint = false;
  // The texts the layout gave, in the game's own language: the caption and
  // the hint show their translations (ui::Platform::set_texts).
  std::string layout_caption, layout_hint;

  bool checked = false;  // radio button

  std::int32_t interval = 0;  // timer, milliseconds

  // Click handler, or a timer's tick handler.
  std::function<void()> on_event;

  bool enabled() const { return enabled_; }
  // Switching a timer on starts its rhythm from now; switching on a timer
  // that is already on changes nothing.
  void set_enabled(bool on);

  void attach_timers(Timers* timers) { timers_ = timers; }

  bool contains(std::int32_t x, std::int32_t y) const {
    return std::int64_t{x} >= left && std::int64_t{x} < std::int64_t{left} + width && std::int64_t{y} >= top &&
           std::int64_t{y} < std::int64_t{top} + height;
  }

 private:
  bool enabled_ = true;
  Timers* timers_ = nullptr;
};

}  // namespace ui
