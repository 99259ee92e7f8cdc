// SDL start-up and shut-down around the game.
#include "frontend/sdl/session.h"

#include <SDL.h>
#include <SDL_ttf.h>

#if defined(__GLIBC__)
#include <malloc.h>
#endif

#include <cstdio>
#include <filesystem>
#include <string_view>
#include <system_error>

#include "assets/motion_frames.h"
#include "frontend/sdl/end_signals.h"
#include "frontend/sdl/sound_files.h"
#include "frontend/sdl/window_destroyed.h"

namespace desktop {
namespace {

// A machine with a graphics card has a render node for it.
bool has_graphics_card() {
  std::error_code error;
  for (const auto& entry : std::filesystem::directory_iterator("/dev/dri", error)) {
    if (entry.path().filename().string().starts_with("renderD")) return true;
  }
  return false;
}

}  // namespace

std::unique_ptr<Session> Session::open(std::span<const ui::ImageAsset> pictures, std::string& error) {
#if defined(__GLIBC__)
  // Pictures are large blocks made and freed as screens change. Taken
  // straight from the system and given straight back, what a screen left
  // behind is not held on to; by default the C library raises this
  // threshold after the first such block is freed, and keeps the rest.
  mallopt(M_MMAP_THRESHOLD, 256 * 1024);
#endif
  // Ending signals: main catches them first thing; a program that starts
  // the desktop without doing so is covered from here.
  end_signals::catch_from_now();
  std::unique_ptr<Session> s(new Session());
  // Ending signals are the game's own (end_signals.h), caught since main began.
  SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
  // A click that brings the window to the front also counts as a click.
  SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
  // Without a runtime directory no Wayland desktop can be reached; trying it
  // anyway only adds the library's own complaint to ours.
  if (!SDL_getenv("XDG_RUNTIME_DIR")) SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "x11,kmsdrm", SDL_HINT_DEFAULT);
  // Without a graphics card OpenGL is drawn by the processor anyway, at a
  // higher cost in time and memory than SDL's own software renderer writing
  // straight into the window. SDL_RENDER_DRIVER still overrides the choice.
  if (!has_graphics_card()) {
    SDL_SetHintWithPriority(SDL_HINT_RENDER_DRIVER, "software", SDL_HINT_DEFAULT);
    SDL_SetHintWithPriority(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0", SDL_HINT_DEFAULT);
  }
  catch_x_errors();
  if (SDL_Init(SDL_INIT_VIDEO) != 0) {
    error = std::string("no display can be opened: ") + SDL_GetError();
    return nullptr;
  }
  s->sdl_started_ = true;
  end_signals::sdl_started();
  if (TTF_Init() != 0) {
    error = std::string("the font renderer cannot start: ") + TTF_GetError();
    return nullptr;
  }
  s->ttf_started_ = true;
  s->window_ = GameWindow::open(error);
  if (!s->window_) return nullptr;
  // Only what the first frame draws is decoded before it; every other
  // picture when a frame first shows it.
  s->pictures_ = PictureCache::open_lazily(s->window_->renderer(), pictures);
  s->pictures_->know(assets::motion_frames());
  s->speakers_ = std::make_unique<SoundDevice>(sound_catalog_text(), sound_file, [](const std::string& line) {
    std::fprintf(stderr, "orbovarn: %s\n", line.c_str());
  });
  return s;
}

void look_for_controllers() {
  // Their state is read by the desktop's sleep, and only while one is open
  // (Desktop::sleep_until): SDL would otherwise poll every millisecond while
  // any joystick is plugged in.
  SDL_SetHint(SDL_HINT_AUTO_UPDATE_JOYSTICKS, "0");
  // The game plays without them.
  if (SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER) != 0) {
    std::fprintf(stderr, "orbovarn: no game controller can be used: %s\n", SDL_GetError());
  }
}

Session::~Session() {
  // Textures and fonts go before the renderer and the libraries that made them.
  fonts_.clear();
  speakers_.reset();
  pictures_.reset();
  window_.reset();
  if (ttf_started_) TTF_Quit();
  if (sdl_started_) {
    end_signals::sdl_stopping();
    SDL_Quit();
  }
}

}  // namespace desktop
