// The timer service: every timer of every screen, ticking on an injected clock.
#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "ui/clock.h"

namespace ui {

class Component;

class Timers {
 public:
  explicit Timers(Clock& clock) : clock_(clock) {}

  // The desktop cannot tick faster than this.
  static constexpr std::int32_t kShortestPeriodMs = 10;
  static std::int32_t period_of(const Component& timer);

  // Timers are registered in delivery order: screens in creation order,
  // each screen's timers in layout order.
  void add(Component& timer);
  void started(Component& timer);  // called when a timer is switched on

  // The earliest moment a tick falls due, or -1 when every timer is off.
  std::int64_t next_due() const;

  // Runs the earliest timer that is due by now, if any, after rescheduling it
  // a period on. Ticks due at one moment go in registration order.
  void tick_earliest();

  // Real clock: delivers the ticks due by now, each once; a late timer's
  // missed ticks are dropped. Stops as soon as `input_waiting` says so.
  void deliver_due(const std::function<bool()>& input_waiting);

 private:
  Component* earliest_due() const;

  Clock& clock_;
  std::vector<Component*> timers_;
};

}  // namespace ui
