// One whole frame of each of the busiest screens on the software renderer at the game's own size,
// beside the cheapest thing a frame can cost: copying its pixels once.
#include <benchmark/benchmark.h>

#include <cstring>
#include <vector>

#include "scenes.h"
#include "software_frames.h"
#include "screens/game.h"
#include "ui/clock.h"
#include "ui/platform.h"
#include "ui/screen.h"

namespace {

constexpr int kWidth = ui::kClientWidth, kHeight = ui::kClientHeight;

enum Scene : int { Splash, Selection, HubShopAndPotion, SlimeArena };

struct Played {
  ui::VirtualClock clock;
  ui::Platform platform{clock, assets::find};
  Game game{platform};

  explicit Played(Scene scene) {
    if (scene == SlimeArena) {
      bench::enter_slime_arena(game, platform, false);
      return;
    }
    if (scene == Splash) return;
    game.Form1.Button1Click();
    if (scene == Selection) return;
    bench::enter_hub(game, platform);
    game.Form3.open_shop(0);
    game.Form3.Image38Click();
  }
};

void BM_ScreenFrame(benchmark::State& state) {
  const auto scene = static_cast<Scene>(state.range(0));
  Played played(scene);
  static const char* const kScreens[] = {"Form1", "Form2", "Form3", "Form9"};
  if (!played.platform.active() || played.platform.active()->name() != kScreens[scene]) {
    state.SkipWithError("the scene did not reach its screen");
    return;
  }
  bench::draw_software_frames(state, played.platform, kWidth, kHeight);
}
BENCHMARK(BM_ScreenFrame)
    ->ArgName("screen")
    ->Arg(Splash)
    ->Arg(Selection)
    ->Arg(HubShopAndPotion)
    ->Arg(SlimeArena)
    ->Unit(benchmark::kMillisecond);

// The floor a frame is measured against: its pixels copied once.
void BM_FrameMemcpy(benchmark::State& state) {
  const std::size_t bytes = std::size_t{kWidth} * kHeight * 4;
  std::vector<unsigned char> from(bytes, 1), to(bytes);
  for (auto _ : state) {
    std::memcpy(to.data(), from.data(), bytes);
    benchmark::DoNotOptimize(to.data());
    benchmark::ClobberMemory();
  }
}
BENCHMARK(BM_FrameMemcpy)->Unit(benchmark::kMillisecond);

}  // namespace
