// The gamepad's cursor as the frontend draws it over everything: an arrow whose tip is where A clicks.
#pragma once

#include "frontend/geometry.h"
#include "frontend/painter.h"

namespace frontend {

// The arrow with its tip at logical point `tip` of the whole picture, filled
// gold while a click there would do something.
void draw_pad_cursor(Painter& painter, Point tip, bool over_clickable);

}  // namespace frontend
