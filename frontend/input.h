// Turning a backend's input events into the game's input: keys, clicks by the click rule, menu items, the message box.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "frontend/geometry.h"
#include "frontend/pad_layout.h"
#include "frontend/hint.h"
#include "frontend/overlay.h"
#include "frontend/text_measure.h"
#include "frontend/viewport.h"
#include "ui/platform.h"

namespace frontend {

// What the player asks of the settings menu. Every device maps to these: the
// keyboard (Esc, the arrows and the walking keys, Enter and Space), a
// gamepad's buttons, the page's own button, a click on the menu's rows.
enum class MenuAction : std::uint8_t {
  Toggle,                 // opens the menu, or closes it whatever page it is on (a pad's Start, the page's button)
  Up, Down, Left, Right,  // moves the mark between rows, or changes the marked row's value
  Choose,                 // takes the marked row
  Back,                   // backs out: a question, a page, then the menu itself (Esc, a pad's B)
};

// One event as every backend reports it.
struct InputEvent {
  enum class Type : std::uint8_t {
    Close,         // the window's close control, or the session ending
    PointerMove,   // the pointer moved to `pixel`
    PointerDown,   // a mouse button went down at `pixel`; `primary` for the main one
    PointerUp,     // a mouse button came up at `pixel`; `primary` for the main one
    PointerLeave,  // the pointer left the window
    KeyDown,       // a key went down: `key` is its virtual-key code (0 for none), `alt` if Alt is held;
                   // `repeat` when it is the system's own repeat of a key held down
    KeyUp,         // a key came up: `key`
    KeysLost,      // the keys went to another window: every key is up, though no KeyUp came
    Exposed,       // the window lost its pixels: the frame must be drawn again whole
    PictureReady,  // a picture the backend was still making is ready: `picture`, or any when none is named
    Away,          // the player cannot see the game any more (focus lost, minimised, the tab hidden)
    Back,          // and can again
    PadDown,       // a gamepad's button went down: `button`
    PadUp,         // and came up
    PadAxis,       // a gamepad's stick moved: `axis` to `value` (-1000 to 1000, right and down positive)
    PadGone,       // a gamepad was unplugged: whatever it held is let go
    Menu,          // the player asks the settings menu for `menu`
  };
  Type type = Type::PointerMove;
  Point pixel{};
  bool primary = true;
  // Pointer events of a finger: a tap that hits nothing that takes it goes to
  // the nearest thing that does within `reach` pixels.
  bool touch = false;
  int reach = 0;
  int key = 0;
  bool alt = false;
  bool repeat = false;
  const ui::ImageAsset* picture = nullptr;
  MenuAction menu = MenuAction::Toggle;
  PadButton button = PadButton::A;
  PadAxis axis = PadAxis::LeftX;
  int value = 0;
};

// What an input event does to the game, once routed: the one thing that
// reaches the model, so the loop can pause it, record it and apply it.
struct Action {
  // Guide: the frontend's own button for the card that teaches the game; it never reaches the model.
  enum class Kind : std::uint8_t { None, Key, Click, Menu, Ok, Close, Guide };
  Kind kind = Kind::None;
  int key = 0;                                // Key: the virtual-key code
  const ui::Component* component = nullptr;  // Click: the component hit; Menu: the item
  Point client{};                             // Click: where, in the screen's client area
  bool fullscreen = false;                    // the frontend also switches full screen (F11, Alt+Enter)
};

// Applies an action to the model, as the player's input.
void apply(ui::Platform& platform, const Action& action);

class InputRouter {
 public:
  // `measure` gives the widths of menu and message box texts, for hit tests.
  InputRouter(const ui::Platform& platform, TextMeasure& measure) : platform_(platform), measure_(measure) {}

  // What one event of a window shown through `view` does. While a message
  // box is open only the box gets input. F11 and Alt+Enter ask for
  // fullscreen and still reach the screen's key handler. Enter (and Space)
  // press a screen's default button.
  Action handle(const InputEvent& event, const Viewport& view);

  // Works out what follows from the pointer's place now that the model or
  // the time may have changed: the pushed button, menu hover, the hint.
  void refresh(std::int64_t now_ms, const Viewport& view);
  const Overlay& overlay() const { return overlay_; }
  // When the hint next appears or goes by itself, or -1.
  std::int64_t next_change_ms() const { return hint_.next_change_ms(); }
  // The client point the showing hint is about (for a recording).
  Point hint_point() const { return hint_point_; }
  // Whether a click where the pointer is would do something.
  bool over_clickable() const { return over_clickable_; }

 private:
  // What a press or release lands on.
  struct Target {
    enum class Kind { None, Component, MenuItem, OkButton, GuideButton } kind = Kind::None;
    const ui::Component* component = nullptr;
    friend bool operator==(const Target&, const Target&) = default;
  };
  // What a press at a logical point of the whole picture reaches, by the click rule.
  Target target_at(Point logical) const;
  // Whether a click on it does something: a backdrop takes a click and does nothing.
  static bool takes_click(const Target& target);
  // The logical point a press or release of the pointer lands on: the one
  // under it, or for a finger that hits nothing that takes a click, the
  // nearest point within its reach of something that does.
  Point landing(Point pixel, bool touch, int reach, const Viewport& view) const;
  // The nearest point within `reach` logical points of `logical` at which a
  // click does something, if any.
  std::optional<Point> nearest_taking_click(Point logical, int reach) const;
  // The client-area point of a logical point of the showing screen.
  Point client_point(Point logical) const;
  Action key_down(int vk, bool alt) const;
  Action release(Point logical);

  const ui::Platform& platform_;
  TextMeasure& measure_;
  Point pointer_{};
  bool pointer_inside_ = false;
  bool pointer_touch_ = false;  // the pointer is a finger on the screen, reaching this far
  int pointer_reach_ = 0;
  Target pressed_;
  HintTracker hint_;
  Point hint_point_{};
  bool over_clickable_ = false;
  Overlay overlay_;
};

}  // namespace frontend
