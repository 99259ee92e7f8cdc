// An effect's FLAC bytes decoded whole, as mono samples from -1 to 1.
#pragma once

#include <optional>
#include <span>
#include <string>
#include <vector>

namespace desktop {

// The samples of the FLAC stream in `bytes` at `rate` (its channels
// averaged); none, with `error` in one line, for anything else.
std::optional<std::vector<float>> decode_flac(std::span<const unsigned char> bytes, int rate, std::string& error);

}  // namespace desktop
