// Lines read one at a time from a stream of bytes, none longer than a bound: a record or a script as it comes.
#pragma once

#include <cstddef>
#include <streambuf>
#include <string>
#include <string_view>
#include <vector>

#include "commands/limits.h"

namespace commands {

class LineReader {
 public:
  enum class Got {
    Line,     // `line` holds the next line, without its '\n'
    End,      // no more bytes
    TooLong,  // the next line is longer than the bound: reading ends here
    Failed,   // the bytes cannot be read (reason()): reading ends here
  };

  explicit LineReader(std::streambuf& bytes, std::size_t longest = kLongestLineBytes);

  // Never holds more than the bound and one buffer of bytes; takes only
  // what has come, so a line that has arrived is given without waiting for
  // more.
  Got next(std::string& line);
  // Why the bytes cannot be read, after Failed.
  const std::string& reason() const { return reason_; }

 private:
  bool refill();

  std::streambuf& bytes_;
  std::size_t longest_;
  std::vector<char> buffer_;
  std::size_t at_ = 0, size_ = 0;
  bool ended_ = false;
  Got stop_ = Got::End;
  std::string reason_;
};

// A text held elsewhere as a stream of bytes: a record given whole.
class TextBytes final : public std::streambuf {
 public:
  explicit TextBytes(std::string_view text) {
    char* start = const_cast<char*>(text.data());  // only ever read
    setg(start, start, start + text.size());
  }
};

}  // namespace commands
