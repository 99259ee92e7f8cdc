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
  ~GameWindow();

  SDL_Window* window() const { return window_.get(); }
  SDL_Renderer* renderer() const { return renderer_.get(); }
  // The size of the drawing area in pixels.
  SDL_Point output_size() const;

  // The largest window every renderer draws: the renderer's largest texture,
  // and never more than kLargestSide a side, beyond which frame buffers
  // overflow or drivers fail. Bigger windows are not drawn.
  static constexpr int kLargestSide = 8192;
  // False while the window is larger than that (a window manager or a tool
  // that ignores the limit); it is asked back within it.
  bool keep_within_limit();
  void set_title(const std::string& title);
  // Between a window and the whole desktop.
  void toggle_fullscreen();
  bool fullscreen() const;

 private:
  WindowPtr window_;
  RendererPtr renderer_;
  SDL_Point largest_{kLargestSide, kLargestSide};
  std::string title_;
};

}  // namespace desktop
