// Which embedded free font draws each font family the layouts name; each backend loads the files its own way.
#pragma once

#include <span>
#include <string_view>
#include <tuple>

#include "ui/font.h"

namespace frontend {

// One font file and whether the backend must embolden it itself (a bold
// chancery hand, say, which has no bold file).
struct Face {
  std::string_view file = "DejaVuSans.ttf";
  bool synthetic_bold = false;
  friend bool operator==(const Face&, const Face&) = default;
  // Spelled out: the page's standard library cannot yet order string_views with <=>.
  friend bool operator<(const Face& a, const Face& b) {
    return std::tie(a.file, a.synthetic_bold) < std::tie(b.file, b.synthetic_bold);
  }
};

// The face that draws a font: its family's free stand-in, in the file for
// its weight and slant.
Face choose_face(const ui::Font& font);
// The face of the menu bar, hints and the message box.
Face interface_face();
// Every file a face may name.
std::span<const std::string_view> font_files();

}  // namespace frontend
