// Virtual time: each tick is delivered with the clock standing at its due moment.
#include "headless/virtual_platform.h"

#include "ui/advance.h"

namespace headless {

void VirtualPlatform::wait(std::int64_t ms) {
  ui::advance(clock, ui.timers(), clock.now_ms() + ms, [this] { return ui.quit_requested(); });
}

}  // namespace headless
