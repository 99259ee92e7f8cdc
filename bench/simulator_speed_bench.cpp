// How much faster than real time the simulator plays, and how many allocations a timer tick makes:
// at the splash with only the timers that run from the start, and in a whole fight of four slimes.
#include <benchmark/benchmark.h>

#include <atomic>
#include <cstdint>
#include <cstdlib>
#include <new>

#include "scenes.h"
#include "headless/peer.h"

namespace {
std::atomic<std::int64_t> allocations{0};
}  // namespace

// Every allocation of this benchmark program passes here and is counted.
// (GCC cannot see that the replaced new and delete below belong together.)
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"
void* operator new(std::size_t size) {
  allocations.fetch_add(1, std::memory_order_relaxed);
  if (void* p = std::malloc(size ? size : 1)) return p;
  throw std::bad_alloc();
}
void operator delete(void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }

namespace {

constexpr std::int64_t kPlayedMs = 60'000;

struct Played : headless::Peer {
  std::int64_t ticks = 0;

  Played() {
    // Counts the ticks delivered; the wrapper is built here, so it allocates
    // nothing while the game plays.
    for (const auto& screen : ui.screens()) {
      for (const auto& c : screen->components()) {
        if (c->kind != ui::Kind::Timer) continue;
        c->on_event = [this, tick = c->on_event] {
          ++ticks;
          tick();
        };
      }
    }
  }

  void play(std::int64_t ms) { wait(ms); }
};

void report(benchmark::State& state, const Played& played, std::int64_t played_ms, std::int64_t news) {
  // Game seconds per second of the benchmark's time: how many times real time.
  state.counters["x_real_time"] = benchmark::Counter(static_cast<double>(played_ms) / 1000.0, benchmark::Counter::kIsRate);
  state.counters["ticks"] = static_cast<double>(played.ticks);
  state.counters["allocs_per_tick"] = played.ticks ? static_cast<double>(news) / static_cast<double>(played.ticks) : 0.0;
}

void BM_SimulatorStartupTimers(benchmark::State& state) {
  Played played;
  played.play(1000);  // settle
  played.ticks = 0;
  std::int64_t played_ms = 0;
  const std::int64_t before = allocations.load();
  for (auto _ : state) {
    played.play(kPlayedMs);
    played_ms += kPlayedMs;
  }
  report(state, played, played_ms, allocations.load() - before);
}
BENCHMARK(BM_SimulatorStartupTimers)->Unit(benchmark::kMillisecond);

void BM_SimulatorSlimeFight(benchmark::State& state) {
  Played played;
  Game& g = played.game;
  if (!bench::enter_slime_arena(g, played.ui, true)) {
    state.SkipWithError("the walk did not reach the slimes' arena");
    return;
  }
  played.play(1000);  // the slimes reach the hero
  played.ticks = 0;
  const std::int32_t hp_before = g.hero.HeroHp;
  std::int64_t played_ms = 0;
  const std::int64_t before = allocations.load();
  for (auto _ : state) {
    played.play(kPlayedMs);
    played_ms += kPlayedMs;
  }
  const std::int64_t news = allocations.load() - before;
  if (g.hero.HeroHp >= hp_before) state.SkipWithError("the slimes never struck: no fight was measured");
  report(state, played, played_ms, news);
}
BENCHMARK(BM_SimulatorSlimeFight)->Unit(benchmark::kMillisecond);

}  // namespace
