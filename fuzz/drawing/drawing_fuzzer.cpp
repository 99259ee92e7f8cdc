// libFuzzer entry: every input is a game drawn frame by frame with one allocation made to fail; a broken promise aborts.
#include <SDL_ttf.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>

#include "fuzz/drawing/drawing_play.h"
#include "tests/support/failing_allocator.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  failing_allocator::install_for_sdl();
  if (TTF_Init() != 0) {
    std::fprintf(stderr, "the font renderer cannot start: %s\n", TTF_GetError());
    std::abort();
  }
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const fuzz::DrawnPlay play = fuzz::play_drawn({data, size});
  if (!play.broken.empty()) {
    std::fprintf(stderr, "broken promise (allocation %s): %s\n", play.failed ? "failed" : "never failed",
                 play.broken.c_str());
    std::abort();
  }
  return 0;
}
