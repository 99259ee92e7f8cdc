// Layout tables: a screen's components as rows of data, in creation order.
#pragma once

#include <cstdint>
#include <span>
#include <string_view>

#include "i18n/catalog.h"
#include "ui/color.h"
#include "ui/component.h"
#include "ui/font.h"

namespace ui {

// One component as the layout describes it. The modifiers return a changed
// copy, so a table reads like a form description:
//   picture("Image3", 360, 72, 50, 50).shows("warrior").see_through().on("Image3Click")
struct Row {
  std::string_view name;
  Kind kind = Kind::Picture;
  std::int32_t left = 0, top = 0, width = 0, height = 0;
  bool visible = true;
  bool enabled = true;
  std::string_view caption;
  std::string_view picture;  // asset name; empty for none
  bool stretch = false;
  bool transparent = false;
  std::string_view hint;
  bool show_hint = false;
  bool has_font = false;  // otherwise the screen's font
  Font font{};
  Color color = colors::clBtnFace;
  std::int32_t interval = 0;
  std::string_view handler;  // click handler, or a timer's tick handler

  // Defined before its callers: Clang cannot evaluate a member template at
  // compile time that the class defines further down.
  template <class F>
  constexpr Row with(F&& change) const {
    Row r = *this;
    change(r);
    return r;
  }

  constexpr Row hidden() const { return with([](Row& r) { r.visible = false; }); }
  constexpr Row disabled() const { return with([](Row& r) { r.enabled = false; }); }
  constexpr Row shows(std::string_view asset) const { return with([&](Row& r) { r.picture = asset; }); }
  constexpr Row stretched() const { return with([](Row& r) { r.stretch = true; }); }
  constexpr Row see_through() const { return with([](Row& r) { r.transparent = true; }); }
  constexpr Row hinted(std::string_view text) const {
    return with([&](Row& r) { r.hint = text, r.show_hint = true; });
  }
  constexpr Row in(Font f) const { return with([&](Row& r) { r.font = f, r.has_font = true; }); }
  constexpr Row coloured(Color c) const { return with([&](Row& r) { r.color = c; }); }
  constexpr Row on(std::string_view handler_name) const { return with([&](Row& r) { r.handler = handler_name; }); }

};

constexpr Row picture(std::string_view name, std::int32_t l, std::int32_t t, std::int32_t w, std::int32_t h) {
  Row r;
  r.name = name, r.kind = Kind::Picture, r.left = l, r.top = t, r.width = w, r.height = h;
  return r;
}
constexpr Row boxed(Kind kind, std::string_view name, std::int32_t l, std::int32_t t, std::int32_t w, std::int32_t h,
                    std::string_view caption) {
  Row r = picture(name, l, t, w, h);
  r.kind = kind, r.caption = caption;
  return r;
}
constexpr Row panel(std::string_view name, std::int32_t l, std::int32_t t, std::int32_t w, std::int32_t h,
                    std::string_view caption = {}) {
  return boxed(Kind::Panel, name, l, t, w, h, caption);
}
constexpr Row label(std::string_view name, std::int32_t l, std::int32_t t, std::int32_t w, std::int32_t h,
                    std::string_view caption) {
  return boxed(Kind::Label, name, l, t, w, h, caption);
}
constexpr Row button(std::string_view name, std::int32_t l, std::int32_t t, std::int32_t w, std::int32_t h,
                     std::string_view caption) {
  return boxed(Kind::Button, name, l, t, w, h, caption);
}
constexpr Row radio(std::string_view name, std::int32_t l, std::int32_t t, std::int32_t w, std::int32_t h) {
  return boxed(Kind::RadioButton, name, l, t, w, h, {});
}
constexpr Row edit(std::string_view name, std::int32_t l, std::int32_t t, std::int32_t w, std::int32_t h) {
  return boxed(Kind::Edit, name, l, t, w, h, {});
}
// A timer; `running` says whether it ticks from the start of the game.
constexpr Row timer(std::string_view name, std::int32_t interval_ms, bool running, std::string_view handler) {
  Row r;
  r.name = name, r.kind = Kind::Timer, r.interval = interval_ms, r.enabled = running, r.handler = handler;
  return r;
}
constexpr Row main_menu(std::string_view name) {
  Row r;
  r.name = name, r.kind = Kind::MainMenu;
  return r;
}
constexpr Row menu_item(std::string_view name, std::string_view caption, std::string_view handler) {
  Row r;
  r.name = name, r.kind = Kind::MenuItem, r.caption = caption, r.handler = handler;
  return r;
}

// A line the frontend shows outside the layouts, in the game's language: a
// text (only `text.one`), or a counted text with its count.
struct NoteLine {
  i18n::CountedText text;
  std::int32_t count = 0;
  bool counted() const { return !text.many.empty(); }
};

// A few such lines over a screen, in a box of the client area (a class's
// values beside its picture); they are no component and take no input.
struct Note {
  std::int32_t left = 0, top = 0, width = 0, height = 0;
  std::span<const NoteLine> lines;
};

// What a screen is apart from its components.
struct ScreenDesign {
  std::string_view name{};
  Color color{};
  bool has_menu = false;
  Font font{};  // for components that name none
  // The button that Enter presses, as a keyboard presses the focused button
  // of a screen that takes no keys itself; empty for none.
  std::string_view default_button{};
  // The frontend lists its own keys (pause, full screen) beside this
  // screen's texts.
  bool lists_frontend_keys = false;
  // Lines the frontend shows over the screen, and whether it offers the card
  // that teaches the game there.
  std::span<const Note> notes{};
  bool offers_guide = false;
  // The music that plays while this screen shows: a place of the sounds'
  // catalogue (assets/sounds/catalog.txt).
  std::string_view music{};
};

}  // namespace ui
