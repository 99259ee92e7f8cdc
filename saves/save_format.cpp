// The save's text: a header, one value a line with its text escaped, and the checksum of all before it.
#include "saves/save_format.h"

#include <charconv>
#include <optional>

#include "saves/crc32.h"

namespace saves {
namespace {

// Writes a game's contents as lines of text and reads them back. encode() puts the header, then a
// line for each value, then a checksum over all of that. decode() tests size, first line, format
// number and checksum before it looks at the values, so the Flaw it returns names the first test
// that failed. A refusal carries empty contents, never a half-read game. Both directions share
// these words and the escapes below, so changing one side alone breaks reading.
constexpr std::string_view kMagic = "orbovarn saved game";
constexpr std::string_view kFormatWord = "format ", kScreensWord = "screens ", kValuesWord = "values ",
                           kChecksumWord = "checksum ";
constexpr char kHex[] = "0123456789abcdef";

// A value's text on one line: the backslash, line ends and other control
// bytes escaped; everything else (UTF-8 included) as it is.
void append_escaped(std::string& out, std::string_view text) {
  for (const char ch : text) {
    // Where char is signed, bytes from 0x80 up are negative; without the cast UTF-8 text would
    // pass for control bytes.
    const auto byte = static_cast<unsigned char>(ch);
    if (ch == '\\') {
      out += "\\\\";
    } else if (ch == '\n') {
      out += "\\n";
    } else if (byte < 0x20 || byte == 0x7f) {
      // Two digits even for small values, as unescaped() reads exactly two: a tab becomes \x09.
      out += "\\x";
      out += kHex[byte >> 4];
      out += kHex[byte & 15];
    } else {
      out += ch;
    }
  }
}

int hex_digit(char ch) {
  if (ch >= '0' && ch <= '9') return ch - '0';
  if (ch >= 'a' && ch <= 'f') return ch - 'a' + 10;
  return -1;
}

std::optional<std::string> unescaped(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (text[i] != '\\') {
      out += text[i];
      continue;
    }
    // Moves on to the character after the backslash; a text that ends in a lone backslash has
    // none.
    if (++i >= text.size()) return std::nullopt;
    if (text[i] == '\\') {
      out += '\\';
    } else if (text[i] == 'n') {
      out += '\n';
    } else if (text[i] == 'x' && i + 2 < text.size() && hex_digit(text[i + 1]) >= 0 && hex_digit(text[i + 2]) >= 0) {
      out += static_cast<char>(hex_digit(text[i + 1]) * 16 + hex_digit(text[i + 2]));
      // Leaves i on the second digit, and the loop's own step then passes it.
      i += 2;
    } else {
      return std::nullopt;
    }
  }
  return out;
}

std::string hex32(std::uint32_t n) {
  std::string out(8, '0');
  // Fills from the right, lowest four bits first, so leading zeros stay: 255 gives "000000ff".
  // read_hex32() takes nothing but eight digits.
  for (int i = 7; i >= 0; --i, n >>= 4) out[static_cast<std::size_t>(i)] = kHex[n & 15];
  return out;
}

std::optional<std::uint32_t> read_hex32(std::string_view text) {
  if (text.size() != 8) return std::nullopt;
  std::uint32_t n = 0;
  for (const char ch : text) {
    const int d = hex_digit(ch);
    if (d < 0) return std::nullopt;
    n = n * 16 + static_cast<std::uint32_t>(d);
  }
  return n;
}

// The number must fill the whole text: "12x", an empty text and a value too large for Int all give
// none.
template <class Int>
std::optional<Int> read_decimal(std::string_view text) {
  Int n{};
  const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), n);
  if (ec != std::errc{} || end != text.data() + text.size() || text.empty()) return std::nullopt;
  return n;
}

// Takes the line at the front of `text`, without its line end; none when no
// whole line is left.
std::optional<std::string_view> take_line(std::string_view& text) {
  const std::size_t end = text.find('\n');
  if (end == std::string_view::npos) return std::nullopt;
  const std::string_view line = text.substr(0, end);
  text.remove_prefix(end + 1);
  return line;
}

Decoded refused(Flaw flaw) { return Decoded{flaw, {}}; }

}  // namespace

std::string_view describe(Flaw flaw) {
  switch (flaw) {
    case Flaw::None: return "is a saved game";
    case Flaw::Empty: return "is empty";
    case Flaw::TooLarge: return "is far larger than any saved game";
    case Flaw::NotASave: return "is not a saved game of orbovarn";
    case Flaw::Newer: return "was saved by a newer version of orbovarn, whose format this one does not know";
    case Flaw::Older: return "was saved in a format this version of orbovarn no longer reads";
    case Flaw::CutShort: return "is cut short: its end is missing";
    case Flaw::Damaged: return "is damaged: its checksum does not match";
    case Flaw::Garbled: return "does not hold a game in the format its header names";
  }
  // Reached only by a value that is none of the named flaws, since each case returns.
  return "cannot be read";
}

std::string encode(const Contents& contents) {
  std::string out;
  out.reserve(64 + contents.values.size() * 32);
  out += kMagic;
  out += '\n';
  out += kFormatWord;
  out += std::to_string(kFormat);
  out += '\n';
  out += kScreensWord;
  out += hex32(contents.screens);
  out += '\n';
  out += kValuesWord;
  out += std::to_string(contents.values.size());
  out += '\n';
  for (const Entry& e : contents.values) {
    // The path is written unescaped, so it must not be empty or hold a space or line end: decode()
    // ends it at the first space. The text after it may hold spaces.
    out += e.path;
    out += ' ';
    append_escaped(out, e.text);
    out += '\n';
  }
  // Taken before the checksum line is begun, so it covers everything up to and including the line
  // end before it.
  const std::uint32_t sum = crc32(out);
  out += kChecksumWord;
  out += hex32(sum);
  out += '\n';
  return out;
}

Decoded decode(std::string_view bytes) {
  if (bytes.empty()) return refused(Flaw::Empty);
  if (bytes.size() > kLargestSave) return refused(Flaw::TooLarge);
  std::string_view rest = bytes;
  const std::optional<std::string_view> magic = take_line(rest);
  if (!magic || *magic != kMagic) return refused(bytes.starts_with(kMagic) ? Flaw::CutShort : Flaw::NotASave);
  // The format is read before the checksum: a newer one may check itself otherwise.
  const std::optional<std::string_view> format = take_line(rest);
  if (!format) return refused(Flaw::CutShort);
  if (format->starts_with(kFormatWord)) {
    // Only a readable number other than kFormat is settled here. An unreadable one goes on to the
    // checksum, which tells damage from a badly written header.
    if (const auto n = read_decimal<int>(format->substr(kFormatWord.size())); n && *n != kFormat) {
      return refused(*n > kFormat ? Flaw::Newer : Flaw::Older);
    }
  }
  // The checksum is the last line, and covers everything before it.
  if (bytes.back() != '\n') return refused(Flaw::CutShort);
  // Starts before the final line end and so finds the one ahead of the last line. Two whole lines
  // have been taken by now, so there is one to find.
  const std::size_t last = bytes.rfind('\n', bytes.size() - 2);
  // Leaves out the final line end: with 100 bytes and last at 81, the line is the 17 bytes from 82
  // to 98.
  const std::string_view checksum_line = bytes.substr(last + 1, bytes.size() - last - 2);
  const std::optional<std::uint32_t> sum =
      checksum_line.starts_with(kChecksumWord) ? read_hex32(checksum_line.substr(kChecksumWord.size())) : std::nullopt;
  // A save cut exactly between two lines still ends in a line end, but its last line is then no
  // checksum.
  if (!sum) return refused(Flaw::CutShort);
  const std::string_view covered = bytes.substr(0, last + 1);
  if (crc32(covered) != *sum) return refused(Flaw::Damaged);

  // From here a fault is the writer's, not the disk's.
  if (*format != std::string(kFormatWord) + std::to_string(kFormat)) return refused(Flaw::Garbled);
  // The format line has just matched, so it is not the checksum line and both header lines lie
  // within covered; the 2 stands for their line ends.
  rest = covered.substr(magic->size() + format->size() + 2);
  Decoded decoded;
  const std::optional<std::string_view> screens = take_line(rest);
  const std::optional<std::uint32_t> fingerprint =
      screens && screens->starts_with(kScreensWord) ? read_hex32(screens->substr(kScreensWord.size())) : std::nullopt;
  const std::optional<std::string_view> count_line = take_line(rest);
  const std::optional<std::size_t> count =
      count_line && count_line->starts_with(kValuesWord)
          ? read_decimal<std::size_t>(count_line->substr(kValuesWord.size()))
          : std::nullopt;
  // Each value takes more than one byte, so a count above the size cannot be true; refusing it
  // here keeps the reserve below within bounds.
  if (!fingerprint || !count || *count > bytes.size()) return refused(Flaw::Garbled);
  decoded.contents.screens = *fingerprint;
  decoded.contents.values.reserve(*count);
  for (std::size_t i = 0; i < *count; ++i) {
    const std::optional<std::string_view> line = take_line(rest);
    const std::size_t space = line ? line->find(' ') : std::string_view::npos;
    // A missing line lands here too, which is how a count larger than the lines present is
    // refused.
    if (space == std::string_view::npos || space == 0) return refused(Flaw::Garbled);
    std::optional<std::string> text = unescaped(line->substr(space + 1));
    if (!text) return refused(Flaw::Garbled);
    decoded.contents.values.push_back({std::string(line->substr(0, space)), std::move(*text)});
  }
  // Lines left over mean that the count was too small.
  if (!rest.empty()) return refused(Flaw::Garbled);
  return decoded;
}

}  // namespace saves
