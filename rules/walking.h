// Walking a hero sprite with the arrow keys, and standing inside a portal or gate.
#pragma once

#include <cstdint>

#include "ui/component.h"

namespace rules {

// One step of `speed` pixels for an arrow key, if the sprite is not yet at the
// edge: 10 pixels on the left, top and right, 15 at the bottom, tested before
// the step, so a step may end past the edge. Other keys move nothing.
void walk(ui::Component& hero, int key, std::int32_t speed);

// The hero sprite lies strictly inside `gate` on every side.
bool HeroInside(const ui::Component& hero, const ui::Component& gate);

}  // namespace rules
