// One fuzzer input played as a game drawn as the desktop draws it, with one allocation of the drawing made to fail.
#pragma once

#include <cstdint>
#include <span>
#include <string>

namespace fuzz {

// The input: two bytes (little-endian) number the allocation that fails,
// counted over every frame's drawing and nothing else; one byte picks the
// window's size; the rest are events, as the event fuzzer reads them. Every
// event is followed by a frame: built, compared with the one shown, replayed
// where it changed on SDL's software renderer with the game's pictures,
// sharper versions (made on the worker, waited for) and texts.
struct DrawnPlay {
  // The promise broken, or empty: the game went on, or ended as the game
  // does when a failure escapes (its one line, status 1), and said at most
  // one line for the one failure.
  std::string broken;
  bool failed = false;        // the chosen allocation came, and failed
  bool ended = false;         // a failure escaped the drawing: the game ended
  std::uint64_t allocations = 0;  // counted over the frames drawn
};

// Needs failing_allocator.cpp linked in and failing_allocator::install_for_sdl()
// called, and SDL_ttf started.
DrawnPlay play_drawn(std::span<const std::uint8_t> input);

}  // namespace fuzz
