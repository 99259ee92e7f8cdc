// Routing input events to the showing screen, the menu bar or the message box.
#include "frontend/input.h"

#include <algorithm>
#include <vector>

#include "frontend/finger_reach.h"
#include "frontend/frontend_keys.h"
#include "frontend/guide_card.h"
#include "frontend/menu_bar.h"
#include "frontend/message_box.h"
#include "ui/keys.h"

namespace frontend {
namespace {

// Farther than this, in logical points, a tap never lands, however large the finger.
constexpr std::int64_t kFarthestReach = 96;

bool in_picture(Point logical) {
  return logical.x >= 0 && logical.y >= 0 && logical.x < ui::kClientWidth && logical.y < ui::kClientHeight;
}

}  // namespace

void apply(ui::Platform& platform, const Action& action) {
  switch (action.kind) {
    case Action::Kind::Key:
      platform.key_down(action.key);
      break;
    case Action::Kind::Click:
      platform.click(*action.component);
      break;
    case Action::Kind::Menu:
      platform.menu(action.component->name);
      break;
    case Action::Kind::Ok:
      platform.dismiss_message();
      break;
    case Action::Kind::Close:
      platform.close_window();
      break;
    case Action::Kind::Guide:
    case Action::Kind::None:
      break;
  }
}

Point InputRouter::client_point(Point logical) const {
  const ui::Screen* s = platform_.active();
  if (s && s->has_menu()) logical.y -= ui::kMenuBarHeight;
  return logical;
}

InputRouter::Target InputRouter::target_at(Point logical) const {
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
  const Point p = client_point(logical);
  // The frontend's button lies over the screen's own components.
  if (s->offers_guide && guide_button().contains(p)) return {Target::Kind::GuideButton, nullptr};
  if (const ui::Component* c = s->clickable_at(p.x, p.y)) return {Target::Kind::Component, c};
  return {};
}

bool InputRouter::takes_click(const Target& target) {
  switch (target.kind) {
    case Target::Kind::Component:
      return target.component->on_event || target.component->kind == ui::Kind::RadioButton;
    case Target::Kind::MenuItem:
    case Target::Kind::OkButton:
    case Target::Kind::GuideButton:
      return true;
    case Target::Kind::None:
      break;
  }
  return false;
}

std::optional<Point> InputRouter::nearest_taking_click(Point logical, int reach) const {
  // Every place that takes a click, in logical points of the whole picture, with what it is.
  struct Place {
    Rect area;
    Target target;
  };
  std::vector<Place> places;
  const ui::Screen* s = platform_.active();
  if (platform_.message_open()) {
    places.push_back({layout_message_box(platform_.message_text(), measure_).ok, {Target::Kind::OkButton, nullptr}});
  } else if (s && s->enabled) {
    const int top = s->has_menu() ? ui::kMenuBarHeight : 0;
    if (s->has_menu()) {
      for (const MenuSlot& slot : layout_menu_bar(*s, measure_)) {
        places.push_back({{slot.left, 0, slot.width, ui::kMenuBarHeight}, {Target::Kind::MenuItem, slot.item}});
      }
    }
    if (s->offers_guide) {
      const Rect b = guide_button();
      places.push_back({{b.x, b.y + top, b.w, b.h}, {Target::Kind::GuideButton, nullptr}});
    }
    for (const auto& c : s->components()) {
      const Target t{Target::Kind::Component, c.get()};
      if (c->kind == ui::Kind::Timer || c->kind == ui::Kind::MainMenu || c->kind == ui::Kind::MenuItem) continue;
      if (!c->visible || !c->enabled() || !takes_click(t)) continue;
      places.push_back({intersect({c->left, c->top + top, c->width, c->height},
                                  {0, top, ui::kClientWidth, ui::kClientHeight - top}),
                        t});
    }
  }
  std::optional<Point> best;
  for (const Place& place : places) {
    const std::optional<Point> q =
        nearest_hit(place.area, logical, reach, [&](Point at) { return target_at(at) == place.target; });
    if (q && (!best || distance2(*q, logical) < distance2(*best, logical))) best = q;
  }
  return best;
}

Point InputRouter::landing(Point pixel, bool touch, int reach, const Viewport& view) const {
  const Point logical = view.to_logical(pixel.x, pixel.y);
  if (!touch || takes_click(target_at(logical))) return logical;
  // A finger's reach in logical points, never so far that a tap lands across the picture.
  const std::int64_t far = (std::int64_t{reach} * view.den() + view.num() - 1) / view.num();
  const int reach_logical = static_cast<int>(std::clamp<std::int64_t>(far, 0, kFarthestReach));
  return nearest_taking_click(logical, reach_logical).value_or(logical);
}

Action InputRouter::key_down(int vk, bool alt) const {
  const bool enter = vk == ui::keys::kEnter && !alt;
  const bool fullscreen = frontend_key(vk, alt) == FrontendKey::FullScreen;
  if (platform_.message_open()) {
    if (enter || vk == ui::keys::kSpace || vk == ui::keys::kEscape) return {.kind = Action::Kind::Ok};
    return {.fullscreen = fullscreen};
  }
  // A screen that takes no keys of its own lets Enter and Space press its
  // default button, as a click on its middle would.
  const ui::Screen* s = platform_.active();
  if ((enter || vk == ui::keys::kSpace) && s && s->enabled && !s->on_key && !s->default_button.empty()) {
    const ui::Component* button = s->find(s->default_button);
    if (button && button->visible && button->enabled()) {
      return {.kind = Action::Kind::Click, .component = button,
              .client = {button->left + button->width / 2, button->top + button->height / 2}};
    }
  }
  if (vk == ui::keys::kNone) return {};
  return {.kind = Action::Kind::Key, .key = vk, .fullscreen = fullscreen};
}

Action InputRouter::release(Point logical) {
  const Target pressed = pressed_;
  pressed_ = {};
  // A click is a press and a release on the same thing.
  if (pressed.kind == Target::Kind::None || target_at(logical) != pressed) return {};
  switch (pressed.kind) {
    case Target::Kind::Component:
      return {.kind = Action::Kind::Click, .component = pressed.component, .client = client_point(logical)};
    case Target::Kind::MenuItem:
      return {.kind = Action::Kind::Menu, .component = pressed.component};
    case Target::Kind::OkButton:
      return {.kind = Action::Kind::Ok};
    case Target::Kind::GuideButton:
      return {.kind = Action::Kind::Guide};
    case Target::Kind::None:
      break;
  }
  return {};
}

Action InputRouter::handle(const InputEvent& event, const Viewport& view) {
  using Type = InputEvent::Type;
  switch (event.type) {
    case Type::Close:
      return {.kind = Action::Kind::Close};
    case Type::PointerLeave:
      pointer_inside_ = false;
      break;
    case Type::KeyDown:
      return key_down(event.key, event.alt);
    case Type::PointerMove:
      pointer_ = event.pixel;
      pointer_inside_ = true;
      pointer_touch_ = event.touch, pointer_reach_ = event.reach;
      break;
    case Type::PointerDown:
      pointer_ = event.pixel;
      pointer_inside_ = true;
      pointer_touch_ = event.touch, pointer_reach_ = event.reach;
      if (event.primary) {
        pressed_ = target_at(landing(pointer_, event.touch, event.reach, view));
        hint_.dismiss();
      }
      break;
    case Type::PointerUp: {
      pointer_ = event.pixel;
      // A lifted finger points at nothing any more.
      if (event.touch) pointer_inside_ = false;
      if (event.primary) return release(landing(pointer_, event.touch, event.reach, view));
      break;
    }
    case Type::KeyUp:
    case Type::KeysLost:
    case Type::Exposed:
    case Type::PictureReady:
    case Type::Away:
    case Type::Back:
    case Type::PadDown:
    case Type::PadUp:
    case Type::PadAxis:
    case Type::PadGone:
    case Type::Menu:
      break;
  }
  return {};
}

void InputRouter::refresh(std::int64_t now_ms, const Viewport& view) {
  const Target under =
      pointer_inside_ ? target_at(landing(pointer_, pointer_touch_, pointer_reach_, view)) : Target{};
  // A hand only where a click does something: not over a backdrop.
  over_clickable_ = under.kind == Target::Kind::MenuItem || under.kind == Target::Kind::OkButton ||
                    under.kind == Target::Kind::GuideButton ||
                    (under.kind == Target::Kind::Component && under.component->on_event);
  const bool held_here = pressed_.kind != Target::Kind::None && under == pressed_;
  overlay_.pushed = held_here && pressed_.kind == Target::Kind::Component && pressed_.component->kind == ui::Kind::Button
                        ? pressed_.component
                        : nullptr;
  overlay_.ok_pushed = held_here && pressed_.kind == Target::Kind::OkButton;
  overlay_.guide_pushed = held_here && pressed_.kind == Target::Kind::GuideButton;
  overlay_.menu_hover = under.kind == Target::Kind::MenuItem ? under.component : nullptr;

  std::string hint;
  const Point p = client_point(view.to_logical(pointer_.x, pointer_.y));
  if (pointer_inside_ && !platform_.message_open() && pressed_.kind == Target::Kind::None) {
    const Point logical = view.to_logical(pointer_.x, pointer_.y);
    if (in_picture(logical) && p.y >= 0) hint = platform_.hint_at(p.x, p.y);
  }
  const bool was_showing = hint_.showing();
  hint_.update(now_ms, hint, view.to_logical(pointer_.x, pointer_.y));
  if (hint_.showing() && !was_showing) hint_point_ = p;
  overlay_.hint = hint_.showing() ? hint_.text() : std::string();
  overlay_.hint_anchor = hint_.anchor();
}

}  // namespace frontend
