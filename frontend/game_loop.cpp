// The loop: ticks that fell due, then input, then a frame if it changed (one a refresh at most), then sleep.
#include "frontend/game_loop.h"

#include <algorithm>
#include <vector>

#include "frontend/damage.h"
#include "frontend/frame.h"
#include "ui/advance.h"

namespace frontend {
namespace {

// The earlier of two moments, where -1 is never.
std::int64_t earlier(std::int64_t a, std::int64_t b) {
  if (a < 0) return b;
  if (b < 0) return a;
  return std::min(a, b);
}

}  // namespace

GameLoop::GameLoop(Backend& backend, ui::Platform& platform, ui::VirtualClock& clock)
    : backend_(backend), platform_(platform), clock_(clock), router_(platform, backend) {}

void GameLoop::run() {
  run_until([this] { return platform_.quit_requested(); });
}

void GameLoop::run_message_loop() {
  if (log_) log_->box_opened(clock_.now_ms());
  run_until([this] { return platform_.quit_requested() || !platform_.message_open(); });
}

void GameLoop::advance(const std::function<bool()>& done) {
  const std::int64_t real = backend_.now_ms();
  if (!started_) {
    // The game's time begins where the screens were made, whenever the
    // window came up.
    offset_ = real - clock_.now_ms();
    started_ = true;
  }
  if (real - resume_by_ > kStallMs) {
    const std::int64_t lost = real - resume_by_;
    offset_ += lost;
    if (log_ && !paused()) log_->stalled(clock_.now_ms(), lost);
  }
  resume_by_ = real;
  // Paused, or before the start's choice is made, the game's clock stands:
  // it goes on from the same moment.
  if (paused() || choosing()) {
    offset_ = real - clock_.now_ms();
    return;
  }
  const std::int64_t target = real - offset_;
  ui::Timers& timers = platform_.timers();
  // A scripted input and a held direction's step go after the ticks due by
  // their moment, as the simulator's `wait` and then the input would.
  while (!done()) {
    const std::int64_t scripted = script_ ? script_->next_at() : -1;
    const std::int64_t step = repeat_.next_at();
    const std::int64_t at = earlier(scripted, step);
    if (at < 0 || at > target) break;
    ui::advance(clock_, timers, at, done);
    if (done()) return;
    if (at == scripted) {
      script_->run_next();
    } else {
      deliver({.type = InputEvent::Type::KeyDown, .key = repeat_.take(clock_.now_ms())});
    }
    // The replay's last line ran while the player was away: the game pauses here.
    if (paused()) {
      offset_ = real - clock_.now_ms();
      return;
    }
  }
  ui::advance(clock_, timers, target, done);
}

void GameLoop::offer_start_choice(std::function<void(StartChoice::Pick)> chosen) {
  choice_ = StartChoice{};
  chosen_ = std::move(chosen);
}

void GameLoop::handle(const InputEvent& event) {
  using Type = InputEvent::Type;
  // The card, drawn over the choice, takes its key or click first.
  if (choosing() && !guide_showing()) {
    switch (event.type) {
      case Type::KeyDown:
        if (event.repeat) return;
        // F11 and Alt+Enter still switch full screen; nothing else reaches the screen under the choice.
        if (router_.handle(event, view_).fullscreen) {
          backend_.toggle_fullscreen();
          return;
        }
        [[fallthrough]];
      case Type::PointerMove:
      case Type::PointerDown:
      case Type::PointerUp:
      case Type::PointerLeave:
        if (const std::optional<StartChoice::Pick> pick = choice_.handle(event, view_)) {
          const auto chosen = std::move(chosen_);
          chosen_ = nullptr;
          chosen(*pick);
          // The game's time goes on from its clock, which a saved game may have moved.
          offset_ = backend_.now_ms() - clock_.now_ms();
        }
        return;
      case Type::KeysLost:
        choice_.handle(event, view_);
        break;
      default:
        break;  // the close control, the window's own events
    }
  }
  switch (event.type) {
    case Type::Exposed:
      redraw_whole_ = true;
      return;
    case Type::PictureReady:
      // Drawn again where the frame shows it; a picture not named could be anywhere.
      if (event.picture) {
        ready_.push_back(event.picture);
      } else {
        redraw_whole_ = true;
      }
      return;
    case Type::Away:
      // No key comes up where the game cannot hear it.
      repeat_.clear();
      pause_ |= kPlayerAway;
      return;
    case Type::Back:
      pause_ &= ~kPlayerAway;
      return;
    case Type::KeysLost:
      repeat_.clear();
      return;
    case Type::KeyUp:
      repeat_.up(event.key, clock_.now_ms());
      return;
    case Type::KeyDown:
      // A held key repeats by the loop's rule alone: the system's own repeat
      // would walk at the system's pace, and flicker the pause.
      if (event.repeat) return;
      // Any key closes the card, and does nothing else.
      if (guide_showing()) return close_guide();
      if (!event.alt && (event.key == kVkP || event.key == kVkPause)) {
        pause_ ^= kPausedByPlayer;
        return;
      }
      // Held from before the press is applied: the press may open a message
      // box whose nested loop hears the key come up.
      repeat_.down(event.key, clock_.now_ms());
      deliver(event);
      return;
    case Type::PointerDown:
      // So does any click or tap.
      if (guide_showing()) return close_guide();
      break;
    default:
      break;
  }
  deliver(event);
}

void GameLoop::close_guide() {
  pause_ &= ~kReadingGuide;
  if (on_guide_read_) on_guide_read_();
}

void GameLoop::deliver(const InputEvent& event) {
  const Action action = router_.handle(event, view_);
  if (action.fullscreen) backend_.toggle_fullscreen();
  if (action.kind == Action::Kind::None) return;
  if (action.kind == Action::Kind::Guide) {
    show_guide();
    return;
  }
  // Paused, or while a replay plays, nothing the player does reaches the
  // game but closing it.
  if (action.kind != Action::Kind::Close && (paused() || replaying())) return;
  if (log_) log_->input(clock_.now_ms(), action);
  apply(platform_, action);
}

void GameLoop::present_if_changed() {
  const std::optional<Point> size = backend_.output_size();
  if (!size) return;
  if (size->x != view_.output_width() || size->y != view_.output_height()) view_ = Viewport(size->x, size->y);
  router_.refresh(clock_.now_ms(), view_);
  Overlay overlay = router_.overlay();
  overlay.paused = (pause_ & (kPausedByPlayer | kPlayerAway)) != 0;
  overlay.guide = guide_showing();
  overlay.choice = choosing() ? &choice_ : nullptr;
  if (log_ && !overlay.hint.empty() && !hint_logged_) log_->hint(clock_.now_ms(), router_.hint_point(), overlay.hint);
  hint_logged_ = !overlay.hint.empty();

  const ui::Screen* screen = platform_.active();
  const std::string_view title = screen ? std::string_view(screen->caption()) : std::string_view("orbovarn");
  if (title != title_) {
    title_ = title;
    backend_.set_title(title_);
  }
  const bool hand = router_.over_clickable() && !paused() && !choosing();
  if (hand != hand_) {
    hand_ = hand;
    backend_.set_hand_cursor(hand);
  }

  DrawList frame = build_frame(platform_, overlay, view_, backend_);
  held_ = false;
  if (frame == shown_ && !redraw_whole_ && ready_.empty()) return;
  // One frame a display refresh at most: a change that comes sooner waits for the next.
  const std::int64_t real = backend_.now_ms();
  if (presented_at_ >= 0 && real < presented_at_ + backend_.refresh_ms()) {
    held_ = true;
    return;
  }
  std::vector<Rect> changed;
  if (backend_.keeps_pixels() && !redraw_whole_) {
    changed = damage(shown_, frame, backend_, ready_);
    if (changed.empty()) {  // different commands, the same pixels
      ready_.clear();
      return;
    }
    if (changed.size() == 1 && changed.front() == Rect{0, 0, frame.width, frame.height}) changed.clear();
  }
  backend_.present(frame, changed);
  shown_ = std::move(frame);
  redraw_whole_ = false;
  ready_.clear();
  presented_at_ = real;
}

std::int64_t GameLoop::wake_at() const {
  std::int64_t next = -1;
  if (held_) next = presented_at_ + backend_.refresh_ms();
  if (paused() || choosing()) return next;
  // What shown may change by itself: the showing screen's next tick, the
  // hint, a held direction's next step, the next scripted input.
  std::int64_t change = earlier(router_.next_change_ms(), repeat_.next_at());
  if (const ui::Screen* screen = platform_.active()) change = earlier(change, platform_.timers().next_due_on(*screen));
  if (script_) change = earlier(change, script_->next_at());
  if (change >= 0) {
    change = game_to_real(change);
    // Changes are shown once a refresh; the ticks in between are delivered
    // together on the wake that shows them.
    if (presented_at_ >= 0) change = std::max(change, presented_at_ + backend_.refresh_ms());
    next = earlier(next, change);
  }
  // Ticks of hidden screens change nothing shown: they are delivered in
  // batches, and at the latest before the input that wakes the loop.
  if (platform_.timers().next_due() >= 0) next = earlier(next, backend_.now_ms() + kHiddenTicksEveryMs);
  return next;
}

void GameLoop::run_until(const std::function<bool()>& done) {
  while (!done()) {
    // Every tick that fell due while asleep goes before the input that woke us.
    advance(done);
    while (!done()) {
      const std::optional<InputEvent> event = backend_.next_event();
      if (!event) break;
      handle(*event);
    }
    if (done()) break;
    if (checkpoint_ && !platform_.message_open() && !choosing()) checkpoint_->reached(clock_.now_ms(), paused());
    present_if_changed();
    const std::int64_t wake = wake_at();
    resume_by_ = wake < 0 ? INT64_MAX : std::max(wake, backend_.now_ms());
    backend_.sleep_until(wake);
  }
}

}  // namespace frontend
