// Routing window events to the showing screen, the menu bar or the message box.
#include "frontend/sdl/input.h"

#include "frontend/sdl/keymap.h"
#include "frontend/sdl/menu_bar.h"
#include "frontend/sdl/message_box.h"

namespace desktop {
namespace {

// Turns SDL events into calls on the platform model and keeps the overlay state that drawing
// reads. A press stores the target under the pointer, and the release acts only when target_at
// finds an equal target again; that method ranks the message box above the menu bar and the menu
// bar above components. Window pixels become logical points through the viewport, and client
// points then lose the menu bar's height. The overlay follows from the stored pointer and press,
// so refresh has to run after events or model changes for it to match them.
constexpr int kVkEnter = 13, kVkEscape = 27, kVkSpace = 32;

// The right and bottom edges are outside: a box at x 100 with width 75 takes 100 to 174.
bool inside(const SDL_Rect& r, SDL_Point p) { return p.x >= r.x && p.x < r.x + r.w && p.y >= r.y && p.y < r.y + r.h; }

bool in_picture(SDL_Point logical) {
  return logical.x >= 0 && logical.y >= 0 && logical.x < ui::kClientWidth && logical.y < ui::kClientHeight;
}

}  // namespace

SDL_Point InputRouter::client_point(SDL_Point pixel, const Viewport& view) const {
  SDL_Point p = view.to_logical(pixel.x, pixel.y);
  const ui::Screen* s = platform_.active();
  // A point on the menu bar gets a negative y here, which refresh uses to tell it from the client
  // area.
  if (s && s->has_menu()) p.y -= ui::kMenuBarHeight;
  return p;
}

InputRouter::Target InputRouter::target_at(SDL_Point pixel, const Viewport& view) const {
  const SDL_Point logical = view.to_logical(pixel.x, pixel.y);
  if (!in_picture(logical)) return {};
  if (platform_.message_open()) {
    if (inside(layout_message_box(platform_.message_text(), measure_).ok, logical)) {
      return {Target::Kind::OkButton, nullptr};
    }
    return {};
  }
  const ui::Screen* s = platform_.active();
  if (!s || !s->enabled) return {};
  // The strip never falls through to components, even beside the items or on a disabled item.
  if (s->has_menu() && logical.y < ui::kMenuBarHeight) {
    const ui::Component* item = menu_item_at(layout_menu_bar(*s, measure_), logical.x);
    if (item && item->enabled()) return {Target::Kind::MenuItem, item};
    return {};
  }
  const SDL_Point p = client_point(pixel, view);
  if (const ui::Component* c = s->clickable_at(p.x, p.y)) return {Target::Kind::Component, c};
  return {};
}

void InputRouter::key_down(const SDL_Keysym& key) {
  const int vk = virtual_key(key);
  if (platform_.message_open()) {
    // Alt+Enter asks for fullscreen in handle, so it must not also close the box.
    const bool alt_enter = vk == kVkEnter && (key.mod & KMOD_ALT);
    if (!alt_enter && (vk == kVkEnter || vk == kVkSpace || vk == kVkEscape)) platform_.dismiss_message();
    return;
  }
  if (vk != 0) platform_.key_down(vk);
}

void InputRouter::release(SDL_Point pixel, const Viewport& view) {
  const Target pressed = pressed_;
  // Cleared before anything else, so a release that misses its target still ends the press.
  pressed_ = {};
  // A click is a press and a release on the same thing.
  if (pressed.kind == Target::Kind::None || target_at(pixel, view) != pressed) return;
  switch (pressed.kind) {
    case Target::Kind::Component: {
      const SDL_Point p = client_point(pixel, view);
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

InputRouter::Request InputRouter::handle(const SDL_Event& event, const Viewport& view) {
  switch (event.type) {
    case SDL_QUIT:
      platform_.close_window();
      break;
    case SDL_WINDOWEVENT:
      if (event.window.event == SDL_WINDOWEVENT_CLOSE) platform_.close_window();
      if (event.window.event == SDL_WINDOWEVENT_LEAVE) pointer_inside_ = false;
      break;
    case SDL_KEYDOWN: {
      const SDL_Keysym& key = event.key.keysym;
      const bool toggle = key.sym == SDLK_F11 ||
                          ((key.sym == SDLK_RETURN || key.sym == SDLK_KP_ENTER) && (key.mod & KMOD_ALT));
      // The model gets the key before the caller acts on the fullscreen request.
      key_down(key);
      return toggle ? Request::ToggleFullscreen : Request::None;
    }
    case SDL_MOUSEMOTION:
      pointer_ = {event.motion.x, event.motion.y};
      pointer_inside_ = true;
      break;
    case SDL_MOUSEBUTTONDOWN:
      pointer_ = {event.button.x, event.button.y};
      pointer_inside_ = true;
      if (event.button.button == SDL_BUTTON_LEFT) {
        pressed_ = target_at(pointer_, view);
        hint_.dismiss();
      }
      break;
    case SDL_MOUSEBUTTONUP:
      pointer_ = {event.button.x, event.button.y};
      if (event.button.button == SDL_BUTTON_LEFT) release(pointer_, view);
      break;
    default:
      break;
  }
  return Request::None;
}

void InputRouter::refresh(std::int64_t now_ms, const Viewport& view) {
  const Target under = pointer_inside_ ? target_at(pointer_, view) : Target{};
  // The press is remembered while the pointer wanders: dragging off the button lifts it, and
  // dragging back pushes it down again.
  const bool held_here = pressed_.kind != Target::Kind::None && under == pressed_;
  // The pressed component is read only after it proved equal to the target just found under the
  // pointer.
  overlay_.pushed = held_here && pressed_.kind == Target::Kind::Component && pressed_.component->kind == ui::Kind::Button
                        ? pressed_.component
                        : nullptr;
  overlay_.ok_pushed = held_here && pressed_.kind == Target::Kind::OkButton;
  overlay_.menu_hover = under.kind == Target::Kind::MenuItem ? under.component : nullptr;

  std::string hint;
  // A held target suppresses the hint until the button is released.
  if (pointer_inside_ && !platform_.message_open() && pressed_.kind == Target::Kind::None) {
    const SDL_Point logical = view.to_logical(pointer_.x, pointer_.y);
    const SDL_Point p = client_point(pointer_, view);
    // A negative client y means the menu bar, where no component hint applies.
    if (in_picture(logical) && p.y >= 0) hint = platform_.hint_at(p.x, p.y);
  }
  // Called with an empty text too, so the tracker learns that the pointer is over nothing with a
  // hint.
  hint_.update(now_ms, hint, view.to_logical(pointer_.x, pointer_.y));
  overlay_.hint = hint_.showing() ? hint_.text() : std::string();
  overlay_.hint_anchor = hint_.anchor();
}

}  // namespace desktop
