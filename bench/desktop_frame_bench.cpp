// Cost of one frame on the software renderer, and of the change test the loop runs before every frame: building the frame's list and comparing it with the last one.
#include <SDL.h>
#include <SDL_ttf.h>
#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "assets/catalog.h"
#include "frontend/frame.h"
#include "frontend/sdl/picture_cache.h"
#include "frontend/sdl/replay.h"
#include "frontend/sdl/text_cache.h"
#include "headless/peer.h"
#include "software_frames.h"

namespace {

// The game at the hero selection (its large background, three see-through
// pictures and eleven windowed components) or at the hub.
struct Played : headless::Peer {
  explicit Played(bool hub) {
    game.Form1.Button1Click();
    if (hub) {
      game.Form2.RadioButton1Click();
      game.Form2.Button1Click();
    }
  }
};

void BM_DrawFrame(benchmark::State& state) {
  Played played(state.range(2) != 0);
  bench::draw_software_frames(state, played.ui, static_cast<int>(state.range(0)), static_cast<int>(state.range(1)));
}
BENCHMARK(BM_DrawFrame)
    ->ArgNames({"width", "height", "hub"})
    ->Args({1024, 768, 0})
    ->Args({1920, 1080, 0})
    ->Args({1920, 1080, 1})
    ->Unit(benchmark::kMillisecond);

void BM_FrameUnchanged(benchmark::State& state) {
  static const bool fonts_ready = TTF_Init() == 0;
  if (!fonts_ready) {
    state.SkipWithError("SDL_ttf did not start");
    return;
  }
  Played played(state.range(0) != 0);
  SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, 8, 8, 32, SDL_PIXELFORMAT_ARGB8888);
  SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(surface);
  {
    desktop::FontShelf fonts;
    desktop::TextCache texts(renderer, fonts);
    const frontend::Viewport view(1920, 1080);
    const frontend::Overlay overlay;
    const frontend::DrawList shown = frontend::build_frame(played.ui, overlay, view, texts);
    for (auto _ : state) {
      const bool same = frontend::build_frame(played.ui, overlay, view, texts) == shown;
      benchmark::DoNotOptimize(same);
    }
    state.counters["commands"] = static_cast<double>(shown.commands.size());
  }
  SDL_DestroyRenderer(renderer);
  SDL_FreeSurface(surface);
}
BENCHMARK(BM_FrameUnchanged)->ArgName("hub")->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

}  // namespace
