// Reading a player's file whole, but never more than a bound, and never waiting on something that is no file.
#pragma once

#include <cstddef>
#include <string>

namespace files {

enum class Read {
  Ok,        // `bytes` holds the file
  Missing,   // there is no such file: a first start
  NotAFile,  // a folder, a FIFO, a device: never opened for reading
  TooLarge,  // more than the bound
  Failed,    // it could not be read; `error` says why
};

// Reads the regular file `path` if it holds at most `limit` bytes. For any
// outcome but Ok and Missing, `error` says in one line which file and why.
Read read_bounded(const std::string& path, std::size_t limit, std::string& bytes, std::string& error);

}  // namespace files
