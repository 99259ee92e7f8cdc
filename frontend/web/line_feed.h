// An input stream fed one line at a time by a function, so a reader blocks on whatever the function waits for.
#pragma once

#include <functional>
#include <optional>
#include <streambuf>
#include <string>

namespace web {

class LineFeed final : public std::streambuf {
 public:
  // `next` gives the next line without its end, or nothing at the end of the input.
  explicit LineFeed(std::function<std::optional<std::string>()> next) : next_(std::move(next)) {}

 protected:
  int_type underflow() override {
    std::optional<std::string> line = next_();
    if (!line) return traits_type::eof();
    buffer_ = std::move(*line);
    buffer_ += '\n';
    setg(buffer_.data(), buffer_.data(), buffer_.data() + buffer_.size());
    return traits_type::to_int_type(buffer_[0]);
  }

 private:
  std::function<std::optional<std::string>()> next_;
  std::string buffer_;
};

}  // namespace web
