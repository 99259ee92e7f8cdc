// A file the build placed inside the executable.
#pragma once

#include <cstddef>
#include <span>
#include <string_view>

namespace orbovarn {

struct EmbeddedFile {
  std::string_view name;  // the file's name, without folders
  std::span<const unsigned char> bytes;
};

}  // namespace orbovarn
