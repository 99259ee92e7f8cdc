// Enemies chasing the hero: one step per pursuit tick towards the hero's top-left corner.
#pragma once

#include "rules/arena.h"

namespace rules {

// One tick of `enemy`'s pursuit timer. The direction found last by any pursuit
// tick of any arena carries over to a tick that finds none of its own.
void pursuit_tick(Arena& arena, const Enemy& enemy);

}  // namespace rules
