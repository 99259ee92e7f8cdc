// A cheap summary of everything a frame shows, so an unchanged screen is never drawn again.
#pragma once

#include <cstdint>

#include "ui/platform.h"
#include "frontend/sdl/overlay.h"

namespace desktop {

// Equal fingerprints mean equal frames (up to a 64-bit hash collision): the
// showing screen, its drawing order, each drawn component's place, size,
// visibility, picture, text, font, colour, checked and enabled state, the
// menu, the overlay, the message box and the window's size.
std::uint64_t frame_fingerprint(const ui::Platform& platform, const Overlay& overlay, int output_width,
                                int output_height);

}  // namespace desktop
