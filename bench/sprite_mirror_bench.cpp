// Cost of drawing a sprite mirrored, beside the same sprite drawn as it is, on the software renderer: what facing costs a frame.
#include <SDL.h>
#include <benchmark/benchmark.h>

#include <memory>
#include <span>
#include <string>

#include "assets/catalog.h"
#include "frontend/draw_list.h"
#include "frontend/sdl/picture_cache.h"
#include "frontend/sdl/replay.h"
#include "frontend/sdl/sharp_pictures.h"
#include "frontend/sdl/text_cache.h"

namespace {

// A picture of the game drawn once an iteration, `scale` times its size
// (from a sharper version above 1), mirrored or not. Nothing else is drawn:
// the copy is the whole cost.
void BM_SpriteCopy(benchmark::State& state, const char* name) {
  const int scale = static_cast<int>(state.range(0));
  const bool mirrored = state.range(1) != 0;
  const ui::ImageAsset* asset = assets::find(name);
  SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, 1024 * scale, 744 * scale, 32, SDL_PIXELFORMAT_ARGB8888);
  SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(surface);
  {
    std::string error;
    auto pictures = desktop::PictureCache::load(renderer, std::span(asset, 1), error);
    desktop::FontShelf fonts;
    desktop::TextCache texts(renderer, fonts);
    desktop::SharpPictures sharp(renderer);
    frontend::DrawList list{surface->w, surface->h, {}};
    list.commands.push_back({.op = frontend::Op::Picture,
                             .rect = {10, 10, asset->width * scale, asset->height * scale},
                             .picture = asset,
                             .keyed = true,
                             .mirrored = mirrored});
    for (auto _ : state) desktop::replay(list, renderer, *pictures, texts, &sharp);
  }
  SDL_DestroyRenderer(renderer);
  SDL_FreeSurface(surface);
}
BENCHMARK_CAPTURE(BM_SpriteCopy, hero, "hero_human")
    ->ArgNames({"scale", "mirrored"})
    ->ArgsProduct({{1, 2}, {0, 1}})
    ->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_SpriteCopy, golem, "golem")
    ->ArgNames({"scale", "mirrored"})
    ->ArgsProduct({{1, 2}, {0, 1}})
    ->Unit(benchmark::kMicrosecond);

}  // namespace
