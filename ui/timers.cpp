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
  queue_.reserve(timers_.size());  // so switching a timer on never allocates
  if (timer.enabled()) started(timer);
}

std::size_t Timers::slot_of(const Component& timer) const {
  return static_cast<std::size_t>(std::find(timers_.begin(), timers_.end(), &timer) - timers_.begin());
}

void Timers::schedule(std::size_t slot, std::int64_t due) {
  // Switching on and off is rare beside ticking: a plain erase and insert.
  if (due_[slot] != kNever) {
    queue_.erase(std::find_if(queue_.begin(), queue_.end(), [slot](const Tick& t) { return t.slot == slot; }));
  }
  due_[slot] = due;
  if (due != kNever) {
    const Tick tick{due, slot};
    queue_.insert(std::upper_bound(queue_.begin(), queue_.end(), tick), tick);
  }
}

void Timers::reschedule_earliest(std::int64_t next) {
  // The ticks before the new place of the earliest move up one, in one pass.
  const Tick moved{next, queue_.front().slot};
  due_[moved.slot] = next;
  const auto after = std::upper_bound(queue_.begin() + 1, queue_.end(), moved);
  std::move(queue_.begin() + 1, after, queue_.begin());
  *(after - 1) = moved;
}

void Timers::started(Component& timer) {
  const std::size_t slot = slot_of(timer);
  if (slot < timers_.size()) schedule(slot, clock_.now_ms() + period_of(timer));
}

void Timers::stopped(Component& timer) {
  const std::size_t slot = slot_of(timer);
  if (slot < timers_.size()) schedule(slot, kNever);
}

void Timers::tick_earliest() {
  if (queue_.empty() || queue_.front().at > clock_.now_ms()) return;
  // Rescheduled before the handler runs, so a handler that switches its own
  // timer off and on again restarts the rhythm from now.
  const Tick first = queue_.front();
  Component& t = *timers_[first.slot];
  reschedule_earliest(first.at + period_of(t));
  if (t.on_event) t.on_event();
}

std::int64_t Timers::next_due_on(const Screen& screen) const {
  std::int64_t best = -1;
  for (std::size_t i = 0; i < due_.size(); ++i) {
    if (due_[i] != kNever && timers_[i]->screen == &screen && (best < 0 || due_[i] < best)) best = due_[i];
  }
  return best;
}

std::int64_t Timers::due_of(const Component& timer) const {
  const std::size_t slot = slot_of(timer);
  return slot < due_.size() && due_[slot] != kNever ? due_[slot] : -1;
}

bool Timers::set_due(const Component& timer, std::int64_t at) {
  const std::size_t slot = slot_of(timer);
  if (slot >= due_.size() || due_[slot] == kNever || at < 0 || at == kNever) return false;
  schedule(slot, at);
  return true;
}

}  // namespace ui
