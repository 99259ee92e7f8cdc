// Writing a file so that a crash or a power cut at any instant leaves the old file or the new one, never a mix.
#pragma once

#include <string>
#include <string_view>

namespace files {

struct WriteOptions {
  // What `path` held before is kept as `path` + ".bak" (a saved game's
  // previous state, should the newest turn out bad).
  bool keep_backup = false;
};

// The bytes go to a temporary file in the same folder, are flushed to the
// disk, then the file is renamed over `path` and the folder flushed too. On
// failure `path` is as it was, nothing is left behind, and `error` says in
// one line which file and why. Temporary files that a killed process left
// are cleared on the way.
bool write_atomically(const std::string& path, std::string_view bytes, std::string& error,
                      WriteOptions options = {});

// The backup write_atomically keeps beside `path`.
inline std::string backup_of(const std::string& path) { return path + ".bak"; }

}  // namespace files
