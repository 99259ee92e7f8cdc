// Handing back the memory pages of pixels already copied into a texture, so a large picture is never held twice whole.
#pragma once

#include <span>

namespace desktop {

// The whole pages inside `bytes` go back to the system at once; the pages at
// either end, shared with whatever lies beside, stay. What was in them is not
// to be read again (it would read as zeros). For a buffer of its own, as
// every large one is here: the C library maps those apart.
void hand_back_copied(std::span<unsigned char> bytes);

}  // namespace desktop
