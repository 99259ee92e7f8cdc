// Which embedded free font draws each font family the layouts name; each backend loads the files its own way.
#pragma once

#include <compare>
#include <span>
#include <string_view>

#include "ui/font.h"

namespace frontend {

// One font file and whether the backend must embolden it itself (a bold
// chancery hand, say, which has no bold file).
struct Face {
  std::string_view file = "DejaVuSans.ttf";
  bool synthetic_bold = false;
  friend auto operator<=>(const Face&, const Face&) = default;
};

// The face that draws a font: its family's free stand-in, in the file for
// its weight and slant.
Face choose_face(const ui::Font& font);
// The face of the menu bar, hints and the message box.
Face interface_face();
// Every file a face may name.
std::span<const std::string_view> font_files();

}  // namespace frontend
