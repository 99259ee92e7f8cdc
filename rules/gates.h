// Arena keys and set-ups: walking, the gate tests, and running an entry's or a gate's steps.
#pragma once

#include <span>

#include "rules/arena.h"
#include "rules/setup_steps.h"

namespace rules {

// Runs `steps` in order. The hub in a step is `context`'s hub.
void run_setup(Arena& context, std::span<const Step> steps);

// A key on an arena: the hero walks, then every gate is tested in turn and a
// gate the hero stands inside runs its set-up.
void arena_key(Arena& arena, int key);

}  // namespace rules
