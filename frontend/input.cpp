// Routing input events to the showing screen, the menu bar or the message box.
#include "frontend/input.h"

#include "frontend/menu_bar.h"
#include "frontend/message_box.h"
#include "ui/keys.h"

namespace frontend {
namespace {

bool in_picture(Point logical) {
  return logical.x >= 0 && logical.y >= 0 && logical.x < ui::kClientWidth && logical.y < ui::kClientHeight;
}

}  // namespace

Point InputRouter::client_point(Point pixel, const Viewport& view) const {
  Point p = view.to_logical(pixel.x, pixel.y);
  const ui::Screen* s = platform_.active();
  if (s && s->has_menu()) p.y -= ui::kMenuBarHeight;
  return p;
}

InputRouter::Target InputRouter::target_at(Point pixel, const Viewport& view) const {
  const Point logical = view.to_logical(pixel.x, pixel.y);
  if (!in_picture(logical)) return {};
  if (platform_.message_open()) {
    if (layout_message_box(platform_.message_text(), measure_).ok.contains(logical)) {
      return {Target::Kind::OkButton, nullptr};
    }
    return {};
  }
  const ui::Screen* s = platform_.active();
  if (!s || !s->enabled) return {};
  if (s->has_menu() && logical.y < ui::kMenuBarHeight) {
    const ui::Component* item = menu_item_at(layout_menu_bar(*s, measure_), logical.x);
    if (item && item->enabled()) return {Target::Kind::MenuItem, item};
    return {};
  }
  const Point p = client_point(pixel, view);
  if (const ui::Component* c = s->clickable_at(p.x, p.y)) return {Target::Kind::Component, c};
  return {};
}

void InputRouter::key_down(int vk, bool alt) {
  if (platform_.message_open()) {
    const bool alt_enter = vk == ui::keys::kEnter && alt;
    if (!alt_enter && (vk == ui::keys::kEnter || vk == ui::keys::kSpace || vk == ui::keys::kEscape)) platform_.dismiss_message();
    return;
  }
  if (vk != ui::keys::kNone) platform_.key_down(vk);
}

void InputRouter::release(Point pixel, const Viewport& view) {
  const Target pressed = pressed_;
  pressed_ = {};
  // A click is a press and a release on the same thing.
  if (pressed.kind == Target::Kind::None || target_at(pixel, view) != pressed) return;
  switch (pressed.kind) {
    case Target::Kind::Component: {
      const Point p = client_point(pixel, view);
      platform_.click_at(p.x, p.y);
      break;
    }
    case Target::Kind::MenuItem:
      platform_.menu(pressed.component->name);
      break;
    case Target::Kind::OkButton:
      platform_.dismiss_message();
      break;
    case Target::Kind::None:
      break;
  }
}

InputRouter::Request InputRouter::handle(const InputEvent& event, const Viewport& view) {
  using Type = InputEvent::Type;
  switch (event.type) {
    case Type::Close:
      platform_.close_window();
      break;
    case Type::PointerLeave:
      pointer_inside_ = false;
      break;
    case Type::KeyDown: {
      const bool toggle = event.key == ui::keys::kF11 || (event.key == ui::keys::kEnter && event.alt);
      key_down(event.key, event.alt);
      return toggle ? Request::ToggleFullscreen : Request::None;
    }
    case Type::PointerMove:
      pointer_ = event.pixel;
      pointer_inside_ = true;
      break;
    case Type::PointerDown:
      pointer_ = event.pixel;
      pointer_inside_ = true;
      if (event.primary) {
        pressed_ = target_at(pointer_, view);
        hint_.dismiss();
      }
      break;
    case Type::PointerUp:
      pointer_ = event.pixel;
      if (event.primary) release(pointer_, view);
      break;
  }
  return Request::None;
}

void InputRouter::refresh(std::int64_t now_ms, const Viewport& view) {
  const Target under = pointer_inside_ ? target_at(pointer_, view) : Target{};
  const bool held_here = pressed_.kind != Target::Kind::None && under == pressed_;
  overlay_.pushed = held_here && pressed_.kind == Target::Kind::Component && pressed_.component->kind == ui::Kind::Button
                        ? pressed_.component
                        : nullptr;
  overlay_.ok_pushed = held_here && pressed_.kind == Target::Kind::OkButton;
  overlay_.menu_hover = under.kind == Target::Kind::MenuItem ? under.component : nullptr;

  std::string hint;
  if (pointer_inside_ && !platform_.message_open() && pressed_.kind == Target::Kind::None) {
    const Point logical = view.to_logical(pointer_.x, pointer_.y);
    const Point p = client_point(pointer_, view);
    if (in_picture(logical) && p.y >= 0) hint = platform_.hint_at(p.x, p.y);
  }
  hint_.update(now_ms, hint, view.to_logical(pointer_.x, pointer_.y));
  overlay_.hint = hint_.showing() ? hint_.text() : std::string();
  overlay_.hint_anchor = hint_.anchor();
}

}  // namespace frontend
