// The game's sounds built into the program: their catalogue and every file it names for the desktop.
#pragma once

#include <span>
#include <string_view>

namespace desktop {

// The catalogue's text (assets/sounds/catalog.txt).
std::string_view sound_catalog_text();
// The bytes of a file as the catalogue names it ("music/hub.ogg"); empty for
// one the program does not hold.
std::span<const unsigned char> sound_file(std::string_view path);

}  // namespace desktop
