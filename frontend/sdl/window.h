// The game's one window: opened maximized and resizable, with its renderer, title and fullscreen switch.
#pragma once

#include <SDL.h>

#include <memory>
#include <string>

#include "frontend/sdl/sdl_ptr.h"

namespace desktop {

class GameWindow {
 public:
  // Opens the window on the display SDL was started on. On failure returns
  // nullptr and says why in `error`.
  static std::unique_ptr<GameWindow> open(std::string& error);

  SDL_Renderer* renderer() const { return renderer_.get(); }
  // The size of the drawing area in pixels.
  SDL_Point output_size() const;
  void set_title(const std::string& title);
  // Between a window and the whole desktop.
  void toggle_fullscreen();

 private:
  WindowPtr window_;
  RendererPtr renderer_;
  std::string title_;
};

}  // namespace desktop
