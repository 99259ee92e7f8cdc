// Opening the window and its renderer, the title and fullscreen.
#include "frontend/sdl/window.h"

#include "ui/screen.h"

namespace desktop {

std::unique_ptr<GameWindow> GameWindow::open(std::string& error) {
  // Start as large as the desktop allows; the window manager maximizes it.
  SDL_Rect usable{0, 0, ui::kClientWidth, ui::kClientHeight};
  SDL_GetDisplayUsableBounds(0, &usable);
  auto w = std::make_unique<GameWindow>();
  w->window_.reset(SDL_CreateWindow("orbovarn", usable.x, usable.y, usable.w, usable.h,
                                    SDL_WINDOW_RESIZABLE | SDL_WINDOW_MAXIMIZED));
  if (!w->window_) {
    error = std::string("the game window cannot be opened: ") + SDL_GetError();
    return nullptr;
  }
  SDL_SetWindowMinimumSize(w->window_.get(), 320, 240);
  w->renderer_.reset(SDL_CreateRenderer(w->window_.get(), -1, 0));
  if (!w->renderer_) {
    error = std::string("the game window cannot be drawn: ") + SDL_GetError();
    return nullptr;
  }
  return w;
}

SDL_Point GameWindow::output_size() const {
  SDL_Point size{1, 1};
  SDL_GetRendererOutputSize(renderer_.get(), &size.x, &size.y);
  return size;
}

void GameWindow::set_title(const std::string& title) {
  if (title == title_) return;
  title_ = title;
  SDL_SetWindowTitle(window_.get(), title.c_str());
}

void GameWindow::toggle_fullscreen() {
  const bool full = (SDL_GetWindowFlags(window_.get()) & SDL_WINDOW_FULLSCREEN_DESKTOP) != 0;
  SDL_SetWindowFullscreen(window_.get(), full ? 0 : SDL_WINDOW_FULLSCREEN_DESKTOP);
}

}  // namespace desktop
