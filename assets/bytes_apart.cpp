// The web page fetches each picture file on its own: the program holds only the catalogue.
#include "assets/file_bytes.h"

namespace assets {

std::span<const unsigned char> file_bytes(std::string_view) { return {}; }

}  // namespace assets
