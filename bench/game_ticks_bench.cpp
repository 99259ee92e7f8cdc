// What the game logic costs: creating the thirteen screens, and the timer ticks of busy arenas.
#include <benchmark/benchmark.h>

#include "headless/peer.h"

namespace {

using Session = headless::Peer;

// Building every screen from its layout and running the create handlers: the
// game logic's share of the start-up time.
void BM_CreateAllScreens(benchmark::State& state) {
  for (auto _ : state) {
    Session s;
    benchmark::DoNotOptimize(s.game.Form13.screen);
  }
}
BENCHMARK(BM_CreateAllScreens)->Unit(benchmark::kMicrosecond);

// One second of game time with the ten pursuit timers that run from the
// start, plus a whole arena fighting: the cost per tick delivered.
void BM_OneSecondOfFighting(benchmark::State& state) {
  Session s;
  s.game.hero.HeroHp = 1'000'000'000;
  s.game.hero.HeroAttack = 1;
  s.game.Form6.enter_from_hub();
  std::int64_t ticks = 0;
  for (const auto& screen : s.ui.screens()) {
    for (const auto& c : screen->components()) {
      if (c->kind != ui::Kind::Timer) continue;
      c->on_event = [&ticks, tick = c->on_event] {
        ++ticks;
        tick();
      };
    }
  }
  for (auto _ : state) s.wait(1000);
  state.counters["ticks/s"] = benchmark::Counter(static_cast<double>(ticks), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_OneSecondOfFighting)->Unit(benchmark::kMicrosecond);

}  // namespace
