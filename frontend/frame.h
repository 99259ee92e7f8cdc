// One whole frame as a list of drawing commands: black bars, the showing screen, its menu bar, the hint, the message box, the card.
#pragma once

#include "frontend/draw_list.h"
#include "frontend/overlay.h"
#include "frontend/text_measure.h"
#include "frontend/viewport.h"
#include "ui/platform.h"

namespace frontend {

// Everything the player sees, for an output of the viewport's size, back to
// front; reads the model and changes nothing in it.
DrawList build_frame(const ui::Platform& platform, const Overlay& overlay, const Viewport& view,
                     TextMeasure& measure);

}  // namespace frontend
