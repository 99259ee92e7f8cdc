// What changed between two frames: the rectangles a backend that keeps its pixels has to draw again.
#pragma once

#include <vector>

#include "frontend/draw_list.h"
#include "frontend/geometry.h"
#include "frontend/text_measure.h"

namespace frontend {

// The parts of the output that `after` paints differently from `before`, as a
// few rectangles: those of the commands that were added, removed or moved in
// the drawing order, each as far as its clip lets it reach. The whole output
// when the lists are of different sizes or most of it changed; none when the
// two lists paint the same.
std::vector<Rect> damage(const DrawList& before, const DrawList& after, TextMeasure& texts);

}  // namespace frontend
