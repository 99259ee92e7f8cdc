// Turning a backend's input events into the model's input: keys, clicks by the click rule, menu items, hints, closing.
#pragma once

#include <cstdint>

#include "frontend/geometry.h"
#include "frontend/hint.h"
#include "frontend/overlay.h"
#include "frontend/text_measure.h"
#include "frontend/viewport.h"
#include "ui/platform.h"

namespace frontend {

// One input event as every backend reports it.
struct InputEvent {
  enum class Type : std::uint8_t {
    Close,         // the window's close control, or the session ending
    PointerMove,   // the pointer moved to `pixel`
    PointerDown,   // a mouse button went down at `pixel`; `primary` for the main one
    PointerUp,     // a mouse button came up at `pixel`; `primary` for the main one
    PointerLeave,  // the pointer left the window
    KeyDown,       // a key went down or repeats: `key` is its virtual-key code (0 for none), `alt` if Alt is held
  };
  Type type = Type::PointerMove;
  Point pixel{};
  bool primary = true;
  int key = 0;
  bool alt = false;
};

class InputRouter {
 public:
  // `measure` gives the widths of menu and message box texts, for hit tests.
  InputRouter(ui::Platform& platform, TextMeasure& measure) : platform_(platform), measure_(measure) {}

  enum class Request { None, ToggleFullscreen };

  // Handles one event of a window shown through `view`. While a message box
  // is open only the box gets input. F11 and Alt+Enter ask for fullscreen
  // and still reach the screen's key handler.
  Request handle(const InputEvent& event, const Viewport& view);

  // Works out what follows from the pointer's place now that the model or
  // the time may have changed: the pushed button, menu hover, the hint.
  void refresh(std::int64_t now_ms, const Viewport& view);
  const Overlay& overlay() const { return overlay_; }
  // When the hint next appears or goes by itself, or -1.
  std::int64_t next_change_ms() const { return hint_.next_change_ms(); }

 private:
  // What a press or release lands on.
  struct Target {
    enum class Kind { None, Component, MenuItem, OkButton } kind = Kind::None;
    const ui::Component* component = nullptr;
    friend bool operator==(const Target&, const Target&) = default;
  };
  Target target_at(Point pixel, const Viewport& view) const;
  // The client-area point under a window pixel of the showing screen.
  Point client_point(Point pixel, const Viewport& view) const;
  void key_down(int vk, bool alt);
  void release(Point pixel, const Viewport& view);

  ui::Platform& platform_;
  TextMeasure& measure_;
  Point pointer_{};
  bool pointer_inside_ = false;
  Target pressed_;
  HintTracker hint_;
  Overlay overlay_;
};

}  // namespace frontend
