// Saved games at scale and at cost: random games split and resumed by save and load (many more than CTest plays),
// and what taking and reading back a save costs beside making a fresh game, which every start does anyway.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <sstream>
#include <string>
#include <unistd.h>

#include "commands/interpreter.h"
#include "headless/peer.h"
#include "saves/game_state.h"
#include "saves/split_resume.h"

namespace {

// Scripts after those CTest plays (seeds 1 to 2000), so the benchmark finds what the test cannot.
void BM_SplitAndResume(benchmark::State& state) {
  const std::filesystem::path folder =
      std::filesystem::temp_directory_path() / ("orbovarn-split-bench-" + std::to_string(::getpid()));
  std::filesystem::create_directories(folder);
  const std::vector<split_resume::Input> corpus = split_resume::corpus();
  std::uint64_t seed = 1'000'000, scripts = 0, lines = 0;
  for (auto _ : state) {
    const split_resume::Outcome o = split_resume::play_split(seed++, corpus, folder.string());
    if (!o.difference.empty()) {
      state.SkipWithError(o.difference.substr(0, o.difference.find('\n')).c_str());
      break;
    }
    ++scripts;
    lines += o.lines;
  }
  std::filesystem::remove_all(folder);
  state.counters["scripts"] = static_cast<double>(scripts);
  state.counters["lines_per_script"] = scripts ? static_cast<double>(lines) / static_cast<double>(scripts) : 0.0;
}
BENCHMARK(BM_SplitAndResume)->Iterations(20'000)->Unit(benchmark::kMillisecond);

// A game well into play: the hub after a purchase, the arenas' timers running.
struct Played {
  std::ostringstream out, err;
  commands::Interpreter sim{out, err, {}};
  Played() {
    for (const char* line : {"click Button1", "click RadioButton2", "click Button1", "click Image7", "click Image24",
                             "key 39 12", "wait 9000"}) {
      sim.execute(line);
    }
  }
};

// The baseline: a fresh game, as every start makes one.
void BM_FreshGame(benchmark::State& state) {
  for (auto _ : state) {
    headless::Peer fresh;
    benchmark::DoNotOptimize(fresh.game.hero.Gold);
  }
}
BENCHMARK(BM_FreshGame)->Unit(benchmark::kMicrosecond);

// An autosave's work on the game's thread: the values taken and written out.
void BM_SaveAGame(benchmark::State& state) {
  Played played;
  std::size_t bytes = 0;
  for (auto _ : state) {
    const std::string save = saves::save_bytes(played.sim.game());
    bytes = save.size();
    benchmark::DoNotOptimize(save.data());
  }
  state.counters["bytes"] = static_cast<double>(bytes);
}
BENCHMARK(BM_SaveAGame)->Unit(benchmark::kMicrosecond);

// Continuing: a fresh game with the save read into it.
void BM_ContinueAGame(benchmark::State& state) {
  Played played;
  const saves::Contents contents = saves::capture(played.sim.game());
  for (auto _ : state) {
    headless::Peer fresh;
    if (!saves::restore(contents, fresh.game).empty()) state.SkipWithError("the save did not read back");
  }
}
BENCHMARK(BM_ContinueAGame)->Unit(benchmark::kMicrosecond);

}  // namespace
