// The timer service: every timer of every screen, ticking on an injected clock.
#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "ui/clock.h"

namespace ui {

class Component;
class Screen;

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
  void stopped(Component& timer);  // and off

  // The earliest moment a tick falls due, or -1 when every timer is off.
  std::int64_t next_due() const;

  // Runs the earliest timer that is due by now, if any, after rescheduling it
  // a period on. Ticks due at one moment go in registration order.
  void tick_earliest();

  // Real clock: delivers the ticks due by now, each once; a late timer's
  // missed ticks are dropped. Stops as soon as `input_waiting` says so.
  void deliver_due(const std::function<bool()>& input_waiting);

  // Real clock: delivers every tick that fell due by now, in the order they
  // fell due, so a loop may sleep past several ticks and catch up at once.
  // A timer more than kStallMs behind (a suspended or stopped process) drops
  // its missed ticks: it ticks once and restarts its rhythm from now. Stops
  // early when `stop` turns true.
  static constexpr std::int64_t kStallMs = 1000;
  void catch_up(const std::function<bool()>& stop);

  // The earliest moment a tick of a timer on `screen` falls due, or -1.
  std::int64_t next_due_on(const Screen& screen) const;

 private:
  static constexpr std::int64_t kNever = INT64_MAX;
  std::size_t slot_of(const Component& timer) const;
  void schedule(std::size_t slot, std::int64_t due);
  // The slot whose tick falls due first (kNever in every slot: all are off).
  std::size_t earliest_due() const;

  Clock& clock_;
  std::vector<Component*> timers_;
  // Each timer's next tick, or kNever while it is off: one small array that
  // finding the next tick scans many thousand times a game second.
  std::vector<std::int64_t> due_;
  mutable std::size_t earliest_ = 0;
  mutable bool earliest_known_ = false;
};

}  // namespace ui
