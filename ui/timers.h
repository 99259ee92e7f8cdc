// The timer service: every timer of every screen, ticking on an injected clock.
#pragma once

#include <cstdint>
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
  std::int64_t next_due() const { return queue_.empty() ? -1 : queue_.front().at; }
  // The timer whose tick that is, or nullptr.
  const Component* next_timer() const { return queue_.empty() ? nullptr : timers_[queue_.front().slot]; }

  // Runs the earliest timer that is due by now, if any, after rescheduling it
  // a period on. Ticks due at one moment go in registration order. The one
  // way ticks are delivered: see ui/advance.h.
  void tick_earliest();

  // The earliest moment a tick of a timer on `screen` falls due, or -1.
  std::int64_t next_due_on(const Screen& screen) const;

  // When `timer`'s next tick falls due, or -1 while it is off: with each
  // timer's enabled state, the whole schedule, as a saved game keeps it.
  std::int64_t due_of(const Component& timer) const;
  // Moves the next tick of `timer`, which is on, to `at`, a saved game's
  // schedule coming back; false, changing nothing, for a timer that is off.
  bool set_due(const Component& timer, std::int64_t at);

 private:
  static constexpr std::int64_t kNever = INT64_MAX;

  // A running timer's next tick. Ordered by time, then by registration, so
  // ticks due at one moment go in registration order.
  struct Tick {
    std::int64_t at;
    std::size_t slot;
    bool operator<(const Tick& o) const { return at < o.at || (at == o.at && slot < o.slot); }
  };

  std::size_t slot_of(const Component& timer) const;
  // Sets a timer's next tick, or switches it off with kNever.
  void schedule(std::size_t slot, std::int64_t due);
  // Moves the earliest tick to `next`, keeping the queue in order.
  void reschedule_earliest(std::int64_t next);

  Clock& clock_;
  std::vector<Component*> timers_;
  // Each timer's next tick, or kNever while it is off, by slot.
  std::vector<std::int64_t> due_;
  // The ticks of the timers that are on, earliest first: the next tick is
  // found many thousand times a game second, and only a few timers of the
  // game's many run at once, so a short sorted array beats a heap.
  std::vector<Tick> queue_;
};

}  // namespace ui
