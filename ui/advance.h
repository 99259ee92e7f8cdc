// Moving the game's clock: every tick on the way delivered with the clock standing at its own moment.
#pragma once

#include <cstdint>

#include "ui/clock.h"
#include "ui/timers.h"

namespace ui {

// Moves `clock` on to `target`, delivering each tick that falls due on the
// way in the order they fall due (ties in registration order), with the
// clock at that tick's moment, so a handler that switches a timer on starts
// its rhythm from the tick, not from whenever the ticks were delivered. Stops
// where `stop()` turns true (the game ended, a message box was dismissed),
// leaving the clock at the last tick. The simulator's `wait` and every
// frontend's loop deliver ticks only through this.
template <class Stop>
void advance(VirtualClock& clock, Timers& timers, std::int64_t target, Stop&& stop) {
  for (std::int64_t due = timers.next_due(); !stop() && due >= 0 && due <= target; due = timers.next_due()) {
    clock.advance_to(due);
    timers.tick_earliest();
  }
  if (!stop()) clock.advance_to(target);
}

}  // namespace ui
