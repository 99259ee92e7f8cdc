// SDL start-up and shut-down around the game.
#include "frontend/sdl/session.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <csignal>

namespace desktop {
namespace {

// A closing terminal (SIGHUP) ends the game as SIGTERM does: SDL turns that
// one into a quit event, and the game ends cleanly with status 0.
void hang_up(int) { std::raise(SIGTERM); }

// After SDL_Init, which sets up SIGTERM. An ignored SIGHUP (nohup) stays ignored.
void end_on_hangup() {
  struct sigaction old {};
  if (sigaction(SIGHUP, nullptr, &old) == 0 && old.sa_handler == SIG_DFL) {
    struct sigaction on {};
    on.sa_handler = hang_up;
    sigemptyset(&on.sa_mask);
    sigaction(SIGHUP, &on, nullptr);
  }
}

}  // namespace

std::unique_ptr<Session> Session::open(std::span<const ui::ImageAsset> pictures, std::string& error) {
  std::unique_ptr<Session> s(new Session());
  // A click that brings the window to the front also counts as a click.
  SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
  // Without a runtime directory no Wayland desktop can be reached; trying it
  // anyway only adds the library's own complaint to ours.
  if (!SDL_getenv("XDG_RUNTIME_DIR")) SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "x11,kmsdrm", SDL_HINT_DEFAULT);
  if (SDL_Init(SDL_INIT_VIDEO) != 0) {
    error = std::string("no display can be opened: ") + SDL_GetError();
    return nullptr;
  }
  s->sdl_started_ = true;
  end_on_hangup();
  if (TTF_Init() != 0) {
    error = std::string("the font renderer cannot start: ") + TTF_GetError();
    return nullptr;
  }
  s->ttf_started_ = true;
  s->window_ = GameWindow::open(error);
  if (!s->window_) return nullptr;
  s->pictures_ = PictureCache::load(s->window_->renderer(), pictures, error);
  if (!s->pictures_) return nullptr;
  if (!s->fonts_.check_all(error)) return nullptr;
  return s;
}

Session::~Session() {
  // Textures and fonts go before the renderer and the libraries that made them.
  fonts_.clear();
  pictures_.reset();
  window_.reset();
  if (ttf_started_) TTF_Quit();
  if (sdl_started_) SDL_Quit();
}

}  // namespace desktop
