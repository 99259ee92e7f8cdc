// Which letters of a text a font cannot draw, for the tests that every text shows in full.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "frontend/fonts.h"
#include "frontend/sdl/fonts.h"

namespace desktop_test {

// The code points of a UTF-8 text; a broken sequence gives U+FFFD.
std::vector<char32_t> code_points(std::string_view utf8);

// The code points of `text` that `face` at `size` pixels has no glyph for,
// as " U+XXXX" each; empty when it has them all.
std::string missing_glyphs(desktop::FontShelf& shelf, const frontend::Face& face, std::string_view text,
                           int size = 16);

}  // namespace desktop_test
