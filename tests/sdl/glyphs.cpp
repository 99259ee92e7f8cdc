// Decoding UTF-8 by hand, so a broken text shows up as a missing glyph and not as a crash.
#include "tests/sdl/glyphs.h"

#include <cstdint>

namespace desktop_test {

// Splits UTF-8 into code points, putting U+FFFD for bytes that do not form a sequence, and looks
// each one up in an opened font.
std::vector<char32_t> code_points(std::string_view utf8) {
  std::vector<char32_t> out;
  std::size_t i = 0;
  while (i < utf8.size()) {
    const auto b = static_cast<unsigned char>(utf8[i]);
    const int extra = b < 0x80 ? 0 : (b >> 5) == 0x6 ? 1 : (b >> 4) == 0xE ? 2 : (b >> 3) == 0x1E ? 3 : -1;
    // A lone lead byte at the end has extra = 1 and i + 1 == size, so the loop below never reads
    // past the text.
    const bool cut_short = extra > 0 && i + static_cast<std::size_t>(extra) >= utf8.size();
    if (extra < 0 || cut_short) {
      out.push_back(U'\uFFFD');
      ++i;
      continue;
    }
    // Keeps the lead byte's payload: 0x1F for two bytes, 0x0F for three, 0x07 for four.
    char32_t cp = extra == 0 ? b : b & (0x3F >> extra);
    bool ok = true;
    for (int k = 1; k <= extra; ++k) {
      const auto c = static_cast<unsigned char>(utf8[i + k]);
      if ((c >> 6) != 0x2) ok = false;
      cp = (cp << 6) | (c & 0x3F);
    }
    out.push_back(ok ? cp : U'\uFFFD');
    // A broken sequence skips one byte only, so the A after a stray 0xD0 survives.
    i += ok ? extra + 1 : 1;
  }
  return out;
}

std::string missing_glyphs(desktop::FontShelf& shelf, const frontend::Face& face, std::string_view text, int size) {
  TTF_Font* font = shelf.open(face, size);
  if (!font) return "the whole font " + std::string(face.file);
  std::string missing;
  for (char32_t cp : code_points(text)) {
    if (!TTF_GlyphIsProvided32(font, cp)) missing += " U+" + std::to_string(static_cast<std::uint32_t>(cp));
  }
  return missing;
}

}  // namespace desktop_test
