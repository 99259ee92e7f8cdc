// A game value written as text: decimal numbers, true or false.
#pragma once

#include <charconv>
#include <optional>
#include <string_view>

namespace values {

// The whole of `text` as a decimal number of type Int, or none.
template <class Int>
std::optional<Int> parse_number(std::string_view text) {
  Int value{};
  const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (ec != std::errc{} || end != text.data() + text.size()) return std::nullopt;
  return value;
}

// "true" or "false".
inline std::optional<bool> parse_flag(std::string_view text) {
  if (text == "true") return true;
  if (text == "false") return false;
  return std::nullopt;
}

inline const char* flag_text(bool b) { return b ? "true" : "false"; }

}  // namespace values
