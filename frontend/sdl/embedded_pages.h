// Handing back the memory pages of a picture file built into the game once it has been decoded.
#pragma once

#include <span>

namespace desktop {

// The file's bytes stay where they are, in the game's read-only data, and
// are read in again from the binary when next needed; only the pages the
// process holds for them go. Without this, every picture ever decoded would
// stay resident, with its neighbours read in around it, for the whole game.
// `bytes` must lie in read-only data, as every embedded file does.
void release_embedded(std::span<const unsigned char> bytes);

}  // namespace desktop
