// Virtual time: each tick is delivered with the clock standing at its due moment.
#include "headless/peer.h"

namespace headless {

void VirtualPlatform::wait(std::int64_t ms) {
  const std::int64_t target = clock.now_ms() + ms;
  ui::Timers& timers = ui.timers();
  for (std::int64_t due = timers.next_due(); !ui.quit_requested() && due >= 0 && due <= target;
       due = timers.next_due()) {
    clock.advance_to(due);
    timers.tick_earliest();
  }
  if (!ui.quit_requested()) clock.advance_to(target);
}

}  // namespace headless
