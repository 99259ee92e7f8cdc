// Delivering timer ticks in time order, ties in registration order.
#include "ui/timers.h"

#include <algorithm>

#include "ui/component.h"

namespace ui {

std::int32_t Timers::period_of(const Component& timer) { return std::max(timer.interval, kShortestPeriodMs); }

void Timers::add(Component& timer) {
  timer.attach_timers(this);
  timers_.push_back(&timer);
  due_.push_back(kNever);
  earliest_known_ = false;
  if (timer.enabled()) started(timer);
}

std::size_t Timers::slot_of(const Component& timer) const {
  return static_cast<std::size_t>(std::find(timers_.begin(), timers_.end(), &timer) - timers_.begin());
}

void Timers::schedule(std::size_t slot, std::int64_t due) {
  due_[slot] = due;
  timers_[slot]->next_due = due;
  earliest_known_ = false;
}

void Timers::started(Component& timer) {
  const std::size_t slot = slot_of(timer);
  if (slot < timers_.size()) schedule(slot, clock_.now_ms() + period_of(timer));
}

void Timers::stopped(Component& timer) {
  const std::size_t slot = slot_of(timer);
  if (slot < timers_.size()) {
    due_[slot] = kNever;
    earliest_known_ = false;
  }
}

std::size_t Timers::earliest_due() const {
  // A plain scan of one small array: the first of the smallest is the one
  // registered first.
  // Asking for the next tick and then delivering it scans once, not twice.
  if (earliest_known_) return earliest_;
  std::size_t best = 0;
  for (std::size_t i = 1; i < due_.size(); ++i) {
    if (due_[i] < due_[best]) best = i;
  }
  earliest_ = best;
  earliest_known_ = true;
  return best;
}

std::int64_t Timers::next_due() const {
  if (due_.empty()) return -1;
  const std::int64_t due = due_[earliest_due()];
  return due == kNever ? -1 : due;
}

void Timers::tick_earliest() {
  if (due_.empty()) return;
  const std::size_t i = earliest_due();
  if (due_[i] > clock_.now_ms()) return;
  // Rescheduled before the handler runs, so a handler that switches its own
  // timer off and on again restarts the rhythm from now.
  Component& t = *timers_[i];
  schedule(i, due_[i] + period_of(t));
  if (t.on_event) t.on_event();
}

void Timers::deliver_due(const std::function<bool()>& input_waiting) {
  const std::int64_t now = clock_.now_ms();
  // Each timer due by now ticks once, earliest first; then it waits a full
  // period from its due time, or from now if it fell behind, so the loop ends.
  while (!due_.empty() && !input_waiting()) {
    const std::size_t i = earliest_due();
    if (due_[i] > now) return;
    Component& t = *timers_[i];
    std::int64_t next = due_[i] + period_of(t);
    if (next <= now) next = now + period_of(t);
    schedule(i, next);
    if (t.on_event) t.on_event();
  }
}

void Timers::catch_up(const std::function<bool()>& stop) {
  const std::int64_t now = clock_.now_ms();
  for (std::size_t i = 0; i < due_.size(); ++i) {
    if (due_[i] != kNever && due_[i] < now - kStallMs) schedule(i, now);
  }
  while (!due_.empty() && !stop()) {
    const std::size_t i = earliest_due();
    if (due_[i] > now) return;
    Component& t = *timers_[i];
    schedule(i, due_[i] + period_of(t));
    if (t.on_event) t.on_event();
  }
}

std::int64_t Timers::next_due_on(const Screen& screen) const {
  std::int64_t best = -1;
  for (std::size_t i = 0; i < due_.size(); ++i) {
    if (due_[i] != kNever && timers_[i]->screen == &screen && (best < 0 || due_[i] < best)) best = due_[i];
  }
  return best;
}

}  // namespace ui
