// The modal message box: a small window centred on the picture with the text and an OK button.
#pragma once

#include <SDL_rect.h>

#include <string_view>

#include "frontend/sdl/canvas.h"
#include "frontend/sdl/overlay.h"

namespace desktop {

// Rectangles in logical points of the whole picture.
struct MessageBoxLayout {
  SDL_Rect box, title, text, ok;
};

MessageBoxLayout layout_message_box(std::string_view text, const MeasureText& measure);

void draw_message_box(Canvas& canvas, std::string_view text, bool ok_pushed);

}  // namespace desktop
