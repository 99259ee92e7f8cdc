// Base64 both ways.
#include "saves/one_line.h"

#include <cstdint>

namespace saves {
namespace {

// Turns bytes into base64 and back, three bytes to four digits through a 24-bit group. value_of()
// is the inverse of this table, so the two must change together.
constexpr char kDigits[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";

int value_of(char ch) {
  if (ch >= 'A' && ch <= 'Z') return ch - 'A';
  if (ch >= 'a' && ch <= 'z') return ch - 'a' + 26;
  if (ch >= '0' && ch <= '9') return ch - '0' + 52;
  if (ch == '+') return 62;
  if (ch == '/') return 63;
  return -1;
}

}  // namespace

std::string to_line(std::string_view bytes) {
  std::string out;
  out.reserve((bytes.size() + 2) / 3 * 4);
  for (std::size_t i = 0; i < bytes.size(); i += 3) {
    const std::size_t n = bytes.size() - i < 3 ? bytes.size() - i : 3;
    std::uint32_t group = 0;
    for (std::size_t k = 0; k < 3; ++k) {
      group = group << 8 | (k < n ? static_cast<unsigned char>(bytes[i + k]) : 0u);
    }
    // n bytes fill n + 1 digits and the rest is padding: the single byte 77 gives 19, 16 and so
    // "TQ==".
    for (std::size_t k = 0; k < 4; ++k) out += k <= n ? kDigits[(group >> (18 - 6 * k)) & 63] : '=';
  }
  return out;
}

std::optional<std::string> from_line(std::string_view line) {
  if (line.size() % 4 != 0) return std::nullopt;
  std::string out;
  out.reserve(line.size() / 4 * 3);
  for (std::size_t i = 0; i < line.size(); i += 4) {
    // Padding only at the very end: "xx==" or "xxx=".
    std::size_t pads = 0;
    // An '=' anywhere else is left to value_of(), which refuses it.
    if (i + 4 == line.size() && line[i + 3] == '=') pads = line[i + 2] == '=' ? 2 : 1;
    std::uint32_t group = 0;
    for (std::size_t k = 0; k < 4 - pads; ++k) {
      const int v = value_of(line[i + k]);
      if (v < 0) return std::nullopt;
      group = group << 6 | static_cast<std::uint32_t>(v);
    }
    // Lifts a short group to 24 bits: "TQ==" reads as 19 * 64 + 16 = 1232, and shifted by 12 its
    // top byte is 77 again.
    group <<= 6 * pads;
    for (std::size_t k = 0; k < 3 - pads; ++k) out += static_cast<char>((group >> (16 - 8 * k)) & 0xFF);
  }
  return out;
}

}  // namespace saves
