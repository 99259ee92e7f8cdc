// Turning the window's events into the model's input: keys, clicks by the click rule, menu items, hints, closing.
#pragma once

#include <SDL_events.h>

#include <cstdint>

#include "ui/platform.h"
#include "frontend/sdl/hint_popup.h"
#include "frontend/sdl/overlay.h"
#include "frontend/sdl/viewport.h"

namespace desktop {

class InputRouter {
 public:
  // `measure` gives the widths of menu and message box texts, for hit tests.
  InputRouter(ui::Platform& platform, MeasureText measure) : platform_(platform), measure_(std::move(measure)) {}

  enum class Request { None, ToggleFullscreen };

  // Handles one event of a window shown through `view`. While a message box
  // is open only the box gets input. F11 and Alt+Enter ask for fullscreen
  // and still reach the screen's key handler.
  Request handle(const SDL_Event& event, const Viewport& view);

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
  Target target_at(SDL_Point pixel, const Viewport& view) const;
  // The client-area point under a window pixel of the showing screen.
  SDL_Point client_point(SDL_Point pixel, const Viewport& view) const;
  void key_down(const SDL_Keysym& key);
  void release(SDL_Point pixel, const Viewport& view);

  ui::Platform& platform_;
  MeasureText measure_;
  SDL_Point pointer_{};
  bool pointer_inside_ = false;
  Target pressed_;
  HintTracker hint_;
  Overlay overlay_;
};

}  // namespace desktop
