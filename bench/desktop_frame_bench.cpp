// Cost of one frame on the software renderer, and of the change test the loop runs before every frame.
#include <SDL.h>
#include <SDL_ttf.h>
#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "assets/catalog.h"
#include "screens/game.h"
#include "ui/clock.h"
#include "ui/platform.h"
#include "frontend/sdl/canvas.h"
#include "frontend/sdl/fingerprint.h"
#include "frontend/sdl/frame.h"
#include "frontend/sdl/picture_cache.h"

namespace {

// The game on a virtual clock, at the hero selection (its large background,
// three see-through pictures and eleven windowed components) or at the hub.
struct Played {
  ui::VirtualClock clock;
  ui::Platform platform{clock, assets::find};
  Game game{platform};

  explicit Played(bool hub) {
    game.Form1.Button1Click();
    if (hub) {
      game.Form2.RadioButton1Click();
      game.Form2.Button1Click();
    }
  }
};

void BM_DrawFrame(benchmark::State& state) {
  static const bool fonts_ready = TTF_Init() == 0;
  if (!fonts_ready) {
    state.SkipWithError("SDL_ttf did not start");
    return;
  }
  const int width = static_cast<int>(state.range(0)), height = static_cast<int>(state.range(1));
  Played played(state.range(2) != 0);
  SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888);
  SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(surface);
  std::string error;
  auto pictures = desktop::PictureCache::load(renderer, assets::all(), error);
  if (!pictures) {
    state.SkipWithError(error.c_str());
    return;
  }
  {
    desktop::FontShelf fonts;
    desktop::TextCache texts(renderer, fonts);
    desktop::Canvas canvas{renderer, desktop::Viewport(width, height), *pictures, texts};
    const desktop::Overlay overlay;
    for (auto _ : state) {
      desktop::draw_frame(canvas, played.platform, overlay);
      SDL_RenderFlush(renderer);
    }
  }
  pictures.reset();
  SDL_DestroyRenderer(renderer);
  SDL_FreeSurface(surface);
}
BENCHMARK(BM_DrawFrame)
    ->ArgNames({"width", "height", "hub"})
    ->Args({1024, 768, 0})
    ->Args({1920, 1080, 0})
    ->Args({1920, 1080, 1})
    ->Unit(benchmark::kMillisecond);

void BM_FrameFingerprint(benchmark::State& state) {
  Played played(state.range(0) != 0);
  const desktop::Overlay overlay;
  for (auto _ : state) {
    benchmark::DoNotOptimize(desktop::frame_fingerprint(played.platform, overlay, 1920, 1080));
  }
}
BENCHMARK(BM_FrameFingerprint)->ArgName("hub")->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

}  // namespace
