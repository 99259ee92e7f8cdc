// Plays drawing fuzzer inputs without libFuzzer, or sweeps the failing allocation over a game's whole drawing.
#include <SDL_ttf.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "fuzz/drawing/drawing_play.h"
#include "tests/support/failing_allocator.h"

namespace {

bool report(const std::string& what, const fuzz::DrawnPlay& play) {
  if (play.broken.empty()) return true;
  std::fprintf(stderr, "%s: %s\n", what.c_str(), play.broken.c_str());
  return false;
}

}  // namespace

// orbovarn-drawing-replay FILE...
//   plays each file as the fuzzer does
// orbovarn-drawing-replay --sweep STEP SIZE EVENTS_FILE...
//   plays each file's events (read as the event fuzzer's input) at window size
//   SIZE (0..3) once with no failure, then with allocation 0, STEP, 2 STEP, ...
//   failing, up to every allocation the drawing made
int main(int argc, char** argv) {
  failing_allocator::install_for_sdl();
  if (TTF_Init() != 0) {
    std::fprintf(stderr, "orbovarn-drawing-replay: %s\n", TTF_GetError());
    return 1;
  }
  int first = 1;
  std::uint64_t step = 0;
  std::uint8_t size = 0;
  if (argc > 3 && std::string(argv[1]) == "--sweep") {
    step = std::strtoull(argv[2], nullptr, 10);
    size = static_cast<std::uint8_t>(std::atoi(argv[3]));
    first = 4;
  }
  bool ok = true;
  for (int i = first; i < argc; ++i) {
    std::ifstream in(argv[i], std::ios::binary);
    if (!in) {
      std::fprintf(stderr, "orbovarn-drawing-replay: cannot read %s\n", argv[i]);
      return 1;
    }
    const std::vector<std::uint8_t> bytes{std::istreambuf_iterator<char>(in), {}};
    if (step == 0) {
      ok = report(argv[i], fuzz::play_drawn(bytes)) && ok;
      continue;
    }
    // Two bytes of failing allocation (past any count: none fails), the size, the events.
    std::vector<std::uint8_t> input{0xFF, 0xFF, size};
    input.insert(input.end(), bytes.begin(), bytes.end());
    const fuzz::DrawnPlay whole = fuzz::play_drawn(input);
    ok = report(std::string(argv[i]) + " with no failure", whole) && ok;
    if (whole.failed || whole.allocations >= 0xFFFF) {
      std::fprintf(stderr, "%s: %llu allocations, more than a sweep numbers\n", argv[i],
                   static_cast<unsigned long long>(whole.allocations));
      return 1;
    }
    int ended = 0, went_on = 0;
    for (std::uint64_t n = 0; n < whole.allocations; n += step) {
      input[0] = static_cast<std::uint8_t>(n & 0xFF), input[1] = static_cast<std::uint8_t>(n >> 8);
      const fuzz::DrawnPlay play = fuzz::play_drawn(input);
      ok = report(std::string(argv[i]) + " failing allocation " + std::to_string(n), play) && ok;
      if (!play.failed) {
        std::fprintf(stderr, "%s: allocation %llu never came\n", argv[i], static_cast<unsigned long long>(n));
        ok = false;
      }
      ++(play.ended ? ended : went_on);
    }
    std::printf("%s: %llu allocations drawing; failing one in %llu, the game went on %d times and ended %d\n",
                argv[i], static_cast<unsigned long long>(whole.allocations), static_cast<unsigned long long>(step),
                went_on, ended);
  }
  TTF_Quit();
  return ok ? 0 : 1;
}
