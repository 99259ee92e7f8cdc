// Splitting bytes into lines in chunks of what the stream has, with the bound checked on the way.
#include "commands/line_reader.h"

#include <algorithm>
#include <cstring>
#include <exception>

namespace commands {

LineReader::LineReader(std::streambuf& bytes, std::size_t longest)
    : bytes_(bytes), longest_(longest), buffer_(64 * 1024) {}

bool LineReader::refill() {
  try {
    // One wait at most: sgetc brings in whatever has come, and only that is taken.
    if (std::streambuf::traits_type::eq_int_type(bytes_.sgetc(), std::streambuf::traits_type::eof())) return false;
    const std::streamsize ready = std::max<std::streamsize>(bytes_.in_avail(), 1);
    const std::streamsize want = std::min<std::streamsize>(ready, static_cast<std::streamsize>(buffer_.size()));
    size_ = static_cast<std::size_t>(bytes_.sgetn(buffer_.data(), want));
    at_ = 0;
    return size_ > 0;
  } catch (const std::exception& e) {
    reason_ = e.what();
  } catch (...) {
    reason_ = "unknown failure";
  }
  stop_ = Got::Failed;
  return false;
}

LineReader::Got LineReader::next(std::string& line) {
  line.clear();
  if (ended_) return stop_;
  bool any = false;
  for (;;) {
    if (at_ == size_ && !refill()) {
      ended_ = true;
      // A last line without its '\n' is a line all the same.
      return any && stop_ == Got::End ? Got::Line : stop_;
    }
    any = true;
    const char* from = buffer_.data() + at_;
    const auto* newline = static_cast<const char*>(std::memchr(from, '\n', size_ - at_));
    const std::size_t take = newline ? static_cast<std::size_t>(newline - from) : size_ - at_;
    if (line.size() + take > longest_) {
      ended_ = true;
      stop_ = Got::TooLong;
      line.clear();
      return stop_;
    }
    line.append(from, take);
    at_ += take;
    if (newline) {
      ++at_;
      return Got::Line;
    }
  }
}

}  // namespace commands
