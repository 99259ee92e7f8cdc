// The modal message box: a small window centred on the picture with the text and an OK button.
#pragma once

#include <string_view>

#include "frontend/painter.h"
#include "frontend/text_measure.h"

namespace frontend {

// Rectangles in logical points of the whole picture.
struct MessageBoxLayout {
  Rect box, title, text, ok;
};

MessageBoxLayout layout_message_box(std::string_view text, TextMeasure& measure);

void draw_message_box(Painter& painter, std::string_view text, bool ok_pushed);

}  // namespace frontend
