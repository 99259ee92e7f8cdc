// Panels, buttons, radio buttons and edits, in the desktop's classic raised and sunken look.
#pragma once

#include "ui/component.h"
#include "frontend/sdl/canvas.h"

namespace desktop {

// Draws a visible panel, button, radio button or edit; `pushed` draws a
// button pressed in.
void draw_widget(const Canvas& canvas, const ui::Component& c, bool pushed);

// Draws a push button with its caption; the message box's OK uses it too.
void draw_button_face(const Canvas& canvas, const SDL_Rect& box, std::string_view caption, const FaceChoice& face,
                      int logical_size, ui::Color colour, bool pushed, bool enabled);

}  // namespace desktop
