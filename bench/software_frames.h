// Whole frames of a game drawn on SDL's software renderer, once a benchmark iteration, as the desktop replays them.
#pragma once

#include <SDL.h>
#include <SDL_ttf.h>
#include <benchmark/benchmark.h>

#include <string>

#include "assets/catalog.h"
#include "frontend/frame.h"
#include "frontend/sdl/picture_cache.h"
#include "frontend/sdl/replay.h"
#include "frontend/sdl/text_cache.h"
#include "ui/platform.h"

namespace bench {

inline void draw_software_frames(benchmark::State& state, const ui::Platform& platform, int width, int height) {
  static const bool fonts_ready = TTF_Init() == 0;
  if (!fonts_ready) {
    state.SkipWithError("SDL_ttf did not start");
    return;
  }
  SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888);
  SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(surface);
  std::string error;
  auto pictures = desktop::PictureCache::load(renderer, assets::all(), error);
  if (!pictures) {
    state.SkipWithError(error.c_str());
  } else {
    desktop::FontShelf fonts;
    desktop::TextCache texts(renderer, fonts);
    const frontend::Viewport view(width, height);
    const frontend::Overlay overlay;
    for (auto _ : state) {
      desktop::replay(frontend::build_frame(platform, overlay, view, texts), renderer, *pictures, texts);
      SDL_RenderFlush(renderer);
    }
  }
  pictures.reset();
  SDL_DestroyRenderer(renderer);
  SDL_FreeSurface(surface);
}

}  // namespace bench
