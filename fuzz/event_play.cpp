// Feeding decoded events to a fresh game and watching its rules.
#include "fuzz/event_play.h"

#include <utility>
#include <vector>

#include "ui/advance.h"
#include "ui/keys.h"

namespace fuzz {

EventPlay::EventPlay(std::span<const std::uint8_t> bytes) : EventPlay(Source{}) {
  reader_ = EventReader(bytes);
  source_ = [this] { return reader_.next(); };
}

EventPlay::EventPlay(Source source) : source_(std::move(source)) {
  ui_.set_modal_host(this);
  if (ui_.active()) history_.shown.insert(ui_.active()->name());
}

std::string EventPlay::play() {
  check();
  while (broken_.empty() && !ui_.quit_requested() && step()) {
  }
  return broken_;
}

void EventPlay::run_message_loop() {
  if (broken_.empty()) broken_ = broken_message(ui_);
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
  if (ui_.active()) history_.shown.insert(ui_.active()->name());
  if (broken_.empty()) broken_ = broken_rule(game_, ui_.quit_requested(), history_);
}

template <class Act>
void EventPlay::run(const Cause& cause, Act&& act) {
  // Inside a message box a handler is still half way: its cause is the tick
  // that opened the box.
  const bool kept = depth_ == 0 && broken_.empty();
  if (kept) accounts_.before(cause);
  act();
  if (kept && broken_.empty()) broken_ = accounts_.after();
}

void EventPlay::click_at(std::int32_t x, std::int32_t y) {
  // The component the click rule finds is the cause; none while the box is
  // open or the screen takes no input.
  const ui::Screen* s = ui_.active();
  const ui::Component* target = s && s->enabled && !ui_.message_open() ? s->clickable_at(x, y) : nullptr;
  run({Cause::Kind::Click, target}, [&] { ui_.click_at(x, y); });
}

void EventPlay::wait(std::int64_t ms) {
  ui::Timers& timers = ui_.timers();
  const std::int64_t target = peer_.clock.now_ms() + ms;
  // Each fight tick is a cause of its own; the ticks between two (pursuit,
  // which touches no account) are kept as one, for speed.
  enum class Open { None, Fight, Others } open = Open::None;
  // `stop` is asked before every tick and once after the last.
  ui::advance(peer_.clock, timers, target, [&] {
    const std::int64_t due = timers.next_due();
    const ui::Component* next = due >= 0 && due <= target ? timers.next_timer() : nullptr;
    const bool fight = next && accounts_.fights(*next);
    const bool over = !broken_.empty() || ui_.quit_requested();
    if (open == Open::Fight || (open == Open::Others && (fight || !next || over))) {
      if (broken_.empty()) broken_ = accounts_.after();
      open = Open::None;
    }
    if (!broken_.empty() || ui_.quit_requested()) return true;
    if (depth_ == 0 && next && open == Open::None) {
      accounts_.before({fight ? Cause::Kind::Tick : Cause::Kind::Ticks, next});
      open = fight ? Open::Fight : Open::Others;
    }
    return false;
  });
}

void EventPlay::apply(const Event& e) {
  ui::Screen* s = ui_.active();
  switch (e.kind) {
    case EventKind::Key:
      run({Cause::Kind::Key}, [&] { ui_.key_down(e.a); });
      break;
    case EventKind::Walk:
      for (int i = 0; i < e.b && !ui_.quit_requested() && broken_.empty(); ++i) {
        run({Cause::Kind::Key}, [&] { ui_.key_down(ui::keys::kLeft + e.a); });
      }
      break;
    case EventKind::ClickPoint:
      click_at(e.a, e.b);
      break;
    case EventKind::ClickComponent:
      if (s && !s->components().empty()) {
        const ui::Component& c = *s->components()[static_cast<std::size_t>(e.a) % s->components().size()];
        const std::int64_t x = std::int64_t{c.left} + c.width / 2;
        const std::int64_t y = std::int64_t{c.top} + c.height / 2;
        if (x >= INT32_MIN && x <= INT32_MAX && y >= INT32_MIN && y <= INT32_MAX) {
          click_at(static_cast<std::int32_t>(x), static_cast<std::int32_t>(y));
        }
      }
      break;
    case EventKind::Menu:
      if (s) {
        const std::vector<ui::Component*> items = s->menu_items();
        if (!items.empty()) run({}, [&] { ui_.menu(items[static_cast<std::size_t>(e.a) % items.size()]->name); });
      }
      break;
    case EventKind::Hover:
      (void)ui_.hint_at(e.a, e.b);
      break;
    case EventKind::WaitShort:
    case EventKind::WaitLong:
      wait(e.a);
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
