// What changed between two frames: the rectangles a backend that keeps its pixels has to draw again.
#pragma once

#include <span>
#include <vector>

#include "frontend/draw_list.h"
#include "frontend/geometry.h"
#include "frontend/text_measure.h"
#include "ui/picture.h"

namespace frontend {

// The parts of the output that `after` paints differently from `before`, as a
// few rectangles: those of the commands that were added, removed or moved in
// the drawing order, each as far as its clip lets it reach. The whole output
// when the lists are of different sizes or most of it changed; none when the
// two lists paint the same. The pictures in `repainted` look different though
// their commands are the same (a sharper version of them came): wherever a
// list draws one, it counts as changed.
std::vector<Rect> damage(const DrawList& before, const DrawList& after, TextMeasure& texts,
                         std::span<const ui::ImageAsset* const> repainted = {});

}  // namespace frontend
