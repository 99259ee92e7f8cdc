// Feeding decoded events to a fresh game and watching its rules.
#include "fuzz/event_play.h"

#include <utility>
#include <vector>

#include "fuzz/game_invariants.h"
#include "ui/keys.h"

namespace fuzz {
EventPlay::EventPlay(std::span<const std::uint8_t> bytes) : EventPlay(Source{}) {
  reader_ = EventReader(bytes);
  source_ = [this] { return reader_.next(); };
}

EventPlay::EventPlay(Source source) : source_(std::move(source)) {
  ui_.set_modal_host(this);
  if (ui_.active()) reached_.screens.insert(ui_.active()->name());
}

std::string EventPlay::play() {
  check();
  while (broken_.empty() && !ui_.quit_requested() && step()) {
  }
  return broken_;
}

void EventPlay::run_message_loop() {
  ++depth_;
  while (broken_.empty() && ui_.message_open() && !ui_.quit_requested()) {
    if (!step()) {  // the input ended inside the box: the player walks away
      closed_ = true;
      ui_.close_window();
    }
  }
  --depth_;
}

bool EventPlay::step() {
  const std::optional<Event> e = source_();
  if (!e) return false;
  const std::vector<std::int32_t> before = all_values(game_);
  apply(*e);
  reached_.events += static_cast<std::uint64_t>(e->presses());
  if (!broken_.empty()) return true;
  broken_ = wrapped_value(before, all_values(game_));
  // Inside a message box a handler is still half way: only the top level is
  // between two events.
  if (broken_.empty() && depth_ == 0) check();
  return true;
}

void EventPlay::check() {
  if (ui_.quit_requested() && !closed_) reached_.victory = true;
  if (ui_.active()) reached_.screens.insert(ui_.active()->name());
  if (broken_.empty()) broken_ = broken_rule(game_, ui_.quit_requested(), reached_.screens);
}

void EventPlay::apply(const Event& e) {
  ui::Screen* s = ui_.active();
  switch (e.kind) {
    case EventKind::Key:
      ui_.key_down(e.a);
      break;
    case EventKind::Walk:
      for (int i = 0; i < e.b && !ui_.quit_requested(); ++i) ui_.key_down(ui::keys::kLeft + e.a);
      break;
    case EventKind::ClickPoint:
      ui_.click_at(e.a, e.b);
      break;
    case EventKind::ClickComponent:
      if (s && !s->components().empty()) {
        const ui::Component& c = *s->components()[static_cast<std::size_t>(e.a) % s->components().size()];
        const std::int64_t x = std::int64_t{c.left} + c.width / 2;
        const std::int64_t y = std::int64_t{c.top} + c.height / 2;
        if (x >= INT32_MIN && x <= INT32_MAX && y >= INT32_MIN && y <= INT32_MAX) {
          ui_.click_at(static_cast<std::int32_t>(x), static_cast<std::int32_t>(y));
        }
      }
      break;
    case EventKind::Menu:
      if (s) {
        const std::vector<ui::Component*> items = s->menu_items();
        if (!items.empty()) ui_.menu(items[static_cast<std::size_t>(e.a) % items.size()]->name);
      }
      break;
    case EventKind::Hover:
      (void)ui_.hint_at(e.a, e.b);
      break;
    case EventKind::WaitShort:
    case EventKind::WaitLong:
      peer_.wait(e.a);
      break;
    case EventKind::Dismiss:
      if (ui_.message_open()) ui_.dismiss_message();
      break;
    case EventKind::CloseWindow:
      closed_ = true;
      ui_.close_window();
      break;
  }
}

}  // namespace fuzz
