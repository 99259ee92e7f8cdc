// The one table of the game's values: what the game, the hero, each screen, its variables and its components hold.
#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include "values/game_values.h"
#include "values/value_text.h"

namespace values {
namespace {

using ui::Component;
using ui::Kind;

constexpr Kinds kPictures = kind_bit(Kind::Picture);
constexpr Kinds kTimers = kind_bit(Kind::Timer);
constexpr Kinds kRadioButtons = kind_bit(Kind::RadioButton);
// A timer has no place on the screen, no visibility and no text.
constexpr Kinds kShown = kEveryKind & ~kTimers;

Fault write_number(std::int32_t& to, std::string_view text) {
  const auto n = parse_number<std::int32_t>(text);
  if (!n) return Fault::NotNumber;
  to = *n;
  return Fault::None;
}

Fault write_flag(bool& to, std::string_view text) {
  const auto b = parse_flag(text);
  if (!b) return Fault::NotFlag;
  to = *b;
  return Fault::None;
}

// A variable, the hero's or a screen's.
std::string read_variable(const Spot& s) { return std::to_string(*s.number); }
Fault write_variable(const Spot& s, std::string_view text) { return write_number(*s.number, text); }

// The game's clock, which only moves on: a game read back is made on a clock
// that has not yet reached the time it was saved at.
std::string read_clock(const Spot& s) { return std::to_string(s.game->ui.clock().now_ms()); }
Fault write_clock(const Spot& s, std::string_view text) {
  const auto t = parse_number<std::int64_t>(text);
  if (!t || *t < 0) return Fault::NotTime;
  ui::VirtualClock& clock = s.game->ui.clock();
  if (*t < clock.now_ms()) return Fault::Refused;
  clock.advance_to(*t);
  return Fault::None;
}

std::string read_showing(const Spot& s) {
  const ui::Screen* active = s.game->ui.active();
  return active ? active->name() : "none";
}
Fault write_showing(const Spot& s, std::string_view text) {
  ui::Platform& ui = s.game->ui;
  if (text == "none") return ui.active() ? Fault::Refused : Fault::None;
  ui::Screen* screen = ui.find_screen(text);
  if (!screen) return Fault::NotScreen;
  ui.show(*screen);
  return Fault::None;
}

// A screen's pictures and labels, back to front.
std::string read_order(const Spot& s) {
  std::string names;
  for (const Component* c : s.screen->drawing_order()) names += (names.empty() ? "" : " ") + c->name;
  return names;
}
Fault write_order(const Spot& s, std::string_view text) {
  ui::Screen& screen = *s.screen;
  std::vector<Component*> order;
  while (!text.empty()) {
    const std::size_t space = text.find(' ');
    Component* c = screen.find(text.substr(0, space));
    if (!c || !ui::is_graphic(c->kind) || std::find(order.begin(), order.end(), c) != order.end()) {
      return Fault::NotNames;
    }
    order.push_back(c);
    text.remove_prefix(space == std::string_view::npos ? text.size() : space + 1);
  }
  if (order.size() != screen.drawing_order().size()) return Fault::NotNames;
  // Each to the front in turn, from the back one on, leaves them in this order.
  for (Component* c : order) screen.bring_to_front(*c);
  return Fault::None;
}

template <std::int32_t Component::*field>
std::string read_field(const Spot& s) {
  return std::to_string(s.component->*field);
}
template <std::int32_t Component::*field>
Fault write_field(const Spot& s, std::string_view text) {
  return write_number(s.component->*field, text);
}

std::string read_picture(const Spot& s) { return std::string(s.component->picture.name()); }
Fault write_picture(const Spot& s, std::string_view text) {
  const ui::Picture picture = s.game->ui.picture(text);
  if (picture.empty() && text != "none") return Fault::NotPicture;
  s.component->picture = picture;
  return Fault::None;
}

// Time to a timer's next tick, or -1 while it is off: the schedule as it
// stands, wherever the clock stands when it is read back.
std::string read_due(const Spot& s) {
  const std::int64_t due = s.game->ui.timers().due_of(*s.component);
  return std::to_string(due < 0 ? -1 : due - s.game->ui.clock().now_ms());
}
Fault write_due(const Spot& s, std::string_view text) {
  const auto in = parse_number<std::int64_t>(text);
  if (!in || *in < -1 || *in > INT32_MAX) return Fault::NotTime;
  if (*in == -1) return s.component->enabled() ? Fault::Refused : Fault::None;
  const bool moved = s.game->ui.timers().set_due(*s.component, s.game->ui.clock().now_ms() + *in);
  return moved ? Fault::None : Fault::Refused;
}

constexpr Property kProperties[] = {
    // name, scope, type, kinds, get, set, saved, checked, read, write
    {"Clock", Scope::Game, Type::Time, 0, false, false, true, 0, read_clock, write_clock},
    {"Showing", Scope::Game, Type::Text, 0, false, false, true, 0, read_showing, write_showing},
    // Nothing is saved while the box is open: the game waits in a handler.
    {"Message", Scope::Game, Type::Text, 0, false, false, false, 0,
     [](const Spot& s) { return s.game->ui.message_text(); }, nullptr},

    {"", Scope::Hero, Type::Number, 0, true, true, true, kEveryKind, read_variable, write_variable},

    {"Visible", Scope::Screen, Type::Flag, 0, true, false, true, 0,
     [](const Spot& s) { return std::string(flag_text(s.screen->visible)); },
     [](const Spot& s, std::string_view t) { return write_flag(s.screen->visible, t); }},
    {"Enabled", Scope::Screen, Type::Flag, 0, true, false, true, 0,
     [](const Spot& s) { return std::string(flag_text(s.screen->enabled)); },
     [](const Spot& s, std::string_view t) { return write_flag(s.screen->enabled, t); }},
    {"ClientWidth", Scope::Screen, Type::Number, 0, true, false, false, 0,
     [](const Spot& s) { return std::to_string(s.screen->client_width()); }, nullptr},
    {"ClientHeight", Scope::Screen, Type::Number, 0, true, false, false, 0,
     [](const Spot& s) { return std::to_string(s.screen->client_height()); }, nullptr},
    {"Caption", Scope::Screen, Type::Text, 0, true, false, false, 0, [](const Spot& s) { return s.screen->caption(); },
     nullptr},
    {"Order", Scope::Screen, Type::Names, 0, false, false, true, 0, read_order, write_order},

    {"", Scope::Variable, Type::Number, 0, true, true, true, kEveryKind, read_variable, write_variable},

    {"Left", Scope::Component, Type::Number, kShown, true, true, true, kPictures, read_field<&Component::left>,
     write_field<&Component::left>},
    {"Top", Scope::Component, Type::Number, kShown, true, true, true, kPictures, read_field<&Component::top>,
     write_field<&Component::top>},
    {"Width", Scope::Component, Type::Number, kShown, true, true, true, 0, read_field<&Component::width>,
     write_field<&Component::width>},
    {"Height", Scope::Component, Type::Number, kShown, true, true, true, 0, read_field<&Component::height>,
     write_field<&Component::height>},
    {"Visible", Scope::Component, Type::Flag, kShown, true, true, true, kPictures,
     [](const Spot& s) { return std::string(flag_text(s.component->visible)); },
     [](const Spot& s, std::string_view t) { return write_flag(s.component->visible, t); }},
    // Switching a timer on starts its rhythm from now; its next tick, read
    // back after it, puts the rhythm where it was.
    {"Enabled", Scope::Component, Type::Flag, kEveryKind, true, true, true, 0,
     [](const Spot& s) { return std::string(flag_text(s.component->enabled())); },
     [](const Spot& s, std::string_view t) {
       const auto b = parse_flag(t);
       if (!b) return Fault::NotFlag;
       s.component->set_enabled(*b);
       return Fault::None;
     }},
    {"Picture", Scope::Component, Type::Picture, kPictures, true, false, true, kPictures, read_picture, write_picture},
    {"Caption", Scope::Component, Type::Text, kShown, true, false, true, 0,
     [](const Spot& s) { return s.component->caption; },
     [](const Spot& s, std::string_view t) {
       s.component->caption = std::string(t);
       return Fault::None;
     }},
    // The same text by the name an edit gives it.
    {"Text", Scope::Component, Type::Text, kShown, true, false, false, 0,
     [](const Spot& s) { return s.component->caption; }, nullptr},
    {"Checked", Scope::Component, Type::Flag, kRadioButtons, true, false, true, 0,
     [](const Spot& s) { return std::string(flag_text(s.component->checked)); },
     [](const Spot& s, std::string_view t) { return write_flag(s.component->checked, t); }},
    {"Hint", Scope::Component, Type::Text, kPictures, true, false, true, 0, [](const Spot& s) { return s.component->hint; },
     [](const Spot& s, std::string_view t) {
       s.component->hint = std::string(t);
       return Fault::None;
     }},
    {"Interval", Scope::Component, Type::Number, kTimers, true, false, true, 0, read_field<&Component::interval>,
     write_field<&Component::interval>},
    {"Due", Scope::Component, Type::Time, kTimers, false, false, true, 0, read_due, write_due},
};

}  // namespace

std::span<const Property> all_properties() { return kProperties; }

}  // namespace values
