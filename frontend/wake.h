// When a backend's loop must next wake by itself: the next timer tick, the next change shown.
#pragma once

#include <algorithm>
#include <cstdint>
#include <limits>

#include "frontend/input.h"
#include "ui/platform.h"

namespace frontend {

// When what is shown may next change by itself, in clock milliseconds: the
// showing screen's next tick or the hint's next change; -1 when only input
// can change it. Hidden screens' ticks change nothing shown.
inline std::int64_t next_visible_change_ms(ui::Platform& platform, const InputRouter& input) {
  std::int64_t next = -1;
  if (const ui::Screen* screen = platform.active()) next = platform.timers().next_due_on(*screen);
  const std::int64_t hint = input.next_change_ms();
  if (hint >= 0 && (next < 0 || hint < next)) next = hint;
  return next;
}

// Milliseconds from now until then, or -1 when nothing is due and only input
// can change what is shown. At least a millisecond, so a tick that is due but
// held back by waiting input never turns the loop into a spin.
inline int wake_in_ms(ui::Platform& platform, const InputRouter& input) {
  std::int64_t next = platform.timers().next_due();
  const std::int64_t hint = input.next_change_ms();
  if (hint >= 0 && (next < 0 || hint < next)) next = hint;
  if (next < 0) return -1;
  const std::int64_t wait = next - platform.clock().now_ms();
  return static_cast<int>(std::clamp<std::int64_t>(wait, 1, std::numeric_limits<int>::max()));
}

}  // namespace frontend
