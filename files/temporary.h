// Temporary files beside a target: their names, those a killed writer left, and writing and flushing them.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace files {

// A path's folder ("." for a bare name) and its file's name.
struct Beside {
  std::string folder, name;
};
Beside split_path(const std::string& path);

// The temporary of `path` that process `pid` writes: ".NAME.PID.tmp" in the
// same folder, one per process, so two games never write into each other's.
std::string temporary_of(const std::string& path, long pid);

// The temporaries of `path` whose process is gone (killed mid-write), as
// full paths; never the calling process's own, nor a running one's.
std::vector<std::string> leftovers_of(const std::string& path);

// Writes all of `bytes` to `fd`; false with errno set on failure.
bool write_all(int fd, std::string_view bytes);

// Flushes a folder's entries (a rename in it) to the disk. A file system
// that cannot sync a folder counts as done.
bool sync_folder(const std::string& folder);

}  // namespace files
