// Where the bytes of a picture file lie: built into the program, or nowhere when the frontend fetches its files itself.
#pragma once

#include <span>
#include <string_view>

namespace assets {

// The bytes of the picture file named `file` (e.g. "splash.jpg"), or none.
std::span<const unsigned char> file_bytes(std::string_view file);

}  // namespace assets
