// Panels, buttons, radio buttons and edits, in the desktop's classic raised and sunken look.
#pragma once

#include <string_view>

#include "frontend/painter.h"
#include "ui/component.h"

namespace frontend {

// Draws a visible panel, button, radio button or edit; `pushed` draws a
// button pressed in.
void draw_widget(Painter& painter, const ui::Component& c, bool pushed);

// Draws a push button with its caption; the message box's OK uses it too.
void draw_button_face(Painter& painter, const Rect& box, std::string_view caption, const Face& face,
                      int logical_size, ui::Color colour, bool pushed, bool enabled);

}  // namespace frontend
