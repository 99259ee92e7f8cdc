// The free fonts built into the game and which of them draws each font family the layouts name.
#pragma once

#include <SDL_ttf.h>

#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <tuple>
#include <vector>

#include "ui/font.h"
#include "frontend/sdl/sdl_ptr.h"

namespace desktop {

// One embedded font file, and the style SDL_ttf adds when the file lacks it
// (a bold chancery hand, say).
struct FaceChoice {
  int file = 0;
  int synthetic_style = TTF_STYLE_NORMAL;
  friend auto operator<=>(const FaceChoice&, const FaceChoice&) = default;
};

// The face that draws a font: its family's free stand-in, in the file for
// its weight and slant.
FaceChoice choose_face(const ui::Font& font);
// The face of the menu bar, hints and the message box.
FaceChoice interface_face();
// The embedded font file's name, for messages.
std::string_view face_file_name(const FaceChoice& face);

// The code points of a UTF-8 text; a broken sequence gives U+FFFD.
std::vector<char32_t> code_points(std::string_view utf8);

// Fonts opened from the embedded files, one per face and pixel size.
class FontShelf {
 public:
  // The font, or nullptr if the file cannot be opened at that size.
  TTF_Font* open(const FaceChoice& face, int pixel_size);
  // Checks that every embedded font file opens; on failure says which.
  bool check_all(std::string& error);
  // Fonts of sizes no longer drawn are closed.
  void clear() { fonts_.clear(); }

 private:
  std::map<std::tuple<FaceChoice, int>, FontPtr> fonts_;
};

}  // namespace desktop
