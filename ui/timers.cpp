// Delivering timer ticks in time order, ties in registration order.
#include "ui/timers.h"

#include <algorithm>

#include "ui/component.h"

namespace ui {

std::int32_t Timers::period_of(const Component& timer) { return std::max(timer.interval, kShortestPeriodMs); }

void Timers::add(Component& timer) {
  timer.attach_timers(this);
  timers_.push_back(&timer);
  if (timer.enabled()) started(timer);
}

void Timers::started(Component& timer) { timer.next_due = clock_.now_ms() + period_of(timer); }

Component* Timers::earliest_due() const {
  Component* best = nullptr;
  for (Component* t : timers_) {
    if (t->enabled() && (!best || t->next_due < best->next_due)) best = t;
  }
  return best;
}

std::int64_t Timers::next_due() const {
  const Component* t = earliest_due();
  return t ? t->next_due : -1;
}

void Timers::advance_to(VirtualClock& clock, std::int64_t target, const std::function<bool()>& stop) {
  while (!stop()) {
    Component* t = earliest_due();
    if (!t || t->next_due > target) break;
    clock.advance_to(t->next_due);
    // Rescheduled before the handler runs, so a handler that switches its own
    // timer off and on again restarts the rhythm from now.
    t->next_due += period_of(*t);
    if (t->on_event) t->on_event();
  }
  if (!stop()) clock.advance_to(target);
}

void Timers::deliver_due(const std::function<bool()>& input_waiting) {
  const std::int64_t now = clock_.now_ms();
  // Each timer due by now ticks once, earliest first; then it waits a full
  // period from its due time, or from now if it fell behind, so the loop ends.
  while (!input_waiting()) {
    Component* t = earliest_due();
    if (!t || t->next_due > now) return;
    t->next_due += period_of(*t);
    if (t->next_due <= now) t->next_due = now + period_of(*t);
    if (t->on_event) t->on_event();
  }
}

void Timers::catch_up(const std::function<bool()>& stop) {
  const std::int64_t now = clock_.now_ms();
  for (Component* t : timers_) {
    if (t->enabled() && t->next_due < now - kStallMs) t->next_due = now;
  }
  while (!stop()) {
    Component* t = earliest_due();
    if (!t || t->next_due > now) return;
    t->next_due += period_of(*t);
    if (t->on_event) t->on_event();
  }
}

std::int64_t Timers::next_due_on(const Screen& screen) const {
  std::int64_t best = -1;
  for (const Component* t : timers_) {
    if (t->enabled() && t->screen == &screen && (best < 0 || t->next_due < best)) best = t->next_due;
  }
  return best;
}

}  // namespace ui
