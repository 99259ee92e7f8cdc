// The font of a text: family as the layouts name it, pixel height and style.
#pragma once

#include <string_view>

#include "ui/color.h"

namespace ui {

struct Font {
  std::string_view family = "MS Sans Serif";
  int height = 11;  // pixels, cell height as the layouts give it
  bool bold = false;
  bool italic = false;
  Color color = colors::clBlack;

  friend bool operator==(const Font&, const Font&) = default;
};

}  // namespace ui
