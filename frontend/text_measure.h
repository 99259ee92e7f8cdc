// Measuring a text, which each backend does with its own font engine.
#pragma once

#include <string_view>

#include "frontend/fonts.h"
#include "frontend/geometry.h"

namespace frontend {

class TextMeasure {
 public:
  virtual ~TextMeasure() = default;
  // The width and line height in pixels of `text` drawn in `face` at `size`
  // pixels; the height is the face's line height even for an empty text.
  virtual Point measure(std::string_view text, const Face& face, int size) = 0;
};

}  // namespace frontend
