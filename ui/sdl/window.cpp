// Opening the window and its renderer, the title and fullscreen.
#include "ui/sdl/window.h"

#include <algorithm>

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
  SDL_RendererInfo info{};
  if (SDL_GetRendererInfo(w->renderer_.get(), &info) == 0) {
    if (info.max_texture_width > 0) w->largest_.x = std::min(w->largest_.x, info.max_texture_width);
    if (info.max_texture_height > 0) w->largest_.y = std::min(w->largest_.y, info.max_texture_height);
  }
  // Also shrinks a window that the desktop made larger already.
  SDL_SetWindowMaximumSize(w->window_.get(), w->largest_.x, w->largest_.y);
  return w;
}

bool GameWindow::keep_within_limit() {
  // The window's size in points; asking the renderer instead would build a
  // frame buffer of the oversized window first.
  int width = 0, height = 0;
  SDL_GetWindowSize(window_.get(), &width, &height);
  if (width <= largest_.x && height <= largest_.y) return true;
  SDL_SetWindowSize(window_.get(), std::min(width, largest_.x), std::min(height, largest_.y));
  return false;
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
