// Random games played whole, and again cut in two by a saved game: the second half, played on from the save in a fresh simulator, must answer as the whole did.
#pragma once

#include <cstdint>
#include <random>
#include <span>
#include <string>
#include <vector>

namespace split_resume {

// A fuzzer input of the committed corpus.
using Input = std::vector<std::uint8_t>;
// Every file of fuzz/corpus.
std::vector<Input> corpus();

struct Outcome {
  std::size_t lines = 0, cut = 0;
  // The screen showing where the save was taken.
  std::string cut_screen;
  // Empty when the two halves answered as the whole did and ended in the
  // same state; else the first difference, with the script to see it again.
  std::string difference;
};

// One random script (from `seed`): a part of a corpus input, which reaches
// the later screens, then random events, all as simulator lines with
// queries among them. It is played whole; then up to a random line where
// no message box is open, `save`d to a file in `folder`, and `load`ed into
// a fresh simulator that plays the rest.
Outcome play_split(std::uint64_t seed, std::span<const Input> corpus, const std::string& folder);

}  // namespace split_resume
