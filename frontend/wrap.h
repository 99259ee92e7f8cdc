// Breaking a text into lines that fit a width, at its spaces.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "frontend/fonts.h"
#include "frontend/text_measure.h"

namespace frontend {

// The lines of `text` in `face` at `size`, each as many whole words as fit in
// `width` (a word wider than that alone on its line).
std::vector<std::string> wrap(std::string_view text, const Face& face, int size, int width, TextMeasure& measure);

}  // namespace frontend
