// The loop: ticks that fell due, then input, then a frame if it changed (one a refresh at most), then sleep.
#include "frontend/game_loop.h"

#include <algorithm>
#include <vector>

#include "frontend/cues.h"
#include "frontend/damage.h"
#include "frontend/feedback.h"
#include "frontend/frame.h"
#include "frontend/frontend_keys.h"
#include "ui/advance.h"

namespace frontend {
namespace {

// The earlier of two moments, where -1 is never.
std::int64_t earlier(std::int64_t a, std::int64_t b) {
  if (a < 0) return b;
  if (b < 0) return a;
  return std::min(a, b);
}

// The menu's move for an arrow, if it is one.
std::optional<MenuAction> menu_direction(int vk) {
  switch (vk) {
    case ui::keys::kUp: return MenuAction::Up;
    case ui::keys::kDown: return MenuAction::Down;
    case ui::keys::kLeft: return MenuAction::Left;
    case ui::keys::kRight: return MenuAction::Right;
    default: return std::nullopt;
  }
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
  // The card and the menu, drawn over the choice, take their keys and clicks first.
  if (choosing() && !guide_showing() && !menu_.is_open()) {
    switch (event.type) {
      case Type::KeyDown:
        if (event.repeat) return;
        // F11 and Alt+Enter still switch full screen, and Esc opens the menu over the
        // choice; nothing else reaches the screen under it.
        if (frontend_key(event.key, event.alt) == FrontendKey::Menu) return open_menu();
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
    case Type::PadDown:
    case Type::PadUp:
    case Type::PadAxis:
    case Type::PadGone: {
      std::vector<InputEvent> made;
      pad_.handle(event, backend_.now_ms(), view_, made);
      if (!menu_.is_open()) {
        for (const InputEvent& e : made) take(e);
        return;
      }
      // In the menu the pad's directions move the mark, never as keys (a pad
      // would bind an arrow by accident), and A takes the marked row; the
      // cursor, moved by a stick, marks the row it rests on.
      const bool a = event.type != Type::PadAxis && event.type != Type::PadGone && event.button == PadButton::A;
      if (a && event.type == Type::PadDown) take({.type = Type::Menu, .menu = MenuAction::Choose});
      for (const InputEvent& e : made) {
        if (e.type == Type::KeyDown) {
          if (const std::optional<MenuAction> ask = menu_direction(e.key)) take({.type = Type::Menu, .menu = *ask});
          continue;
        }
        if (a && e.type != Type::KeyUp) continue;
        take(e);
      }
      return;
    }
    case Type::PointerMove:
    case Type::PointerDown:
    case Type::PointerUp:
      // The mouse or a finger points elsewhere: the pad's cursor goes on from there.
      pad_.pointer_moved(view_.to_logical(event.pixel.x, event.pixel.y));
      break;
    default:
      break;
  }
  take(event);
}

void GameLoop::move_pad_cursor() {
  const std::int64_t due = pad_.next_move_at();
  if (due < 0 || backend_.now_ms() < due) return;
  std::vector<InputEvent> made;
  pad_.move(backend_.now_ms(), view_, made);
  for (const InputEvent& e : made) take(e);
}

void GameLoop::take(const InputEvent& event) {
  using Type = InputEvent::Type;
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
      // A key bound to walking comes up as the arrow it went down as.
      repeat_.up(settings_.keys.reported(event.key), clock_.now_ms());
      return;
    case Type::KeyDown:
      // A held key repeats by the loop's rule alone: the system's own repeat
      // would walk at the system's pace, and flicker the pause.
      if (event.repeat) return;
      // Any key closes the card, and does nothing else.
      if (guide_showing()) return close_guide();
      return key_down(event);
    case Type::Menu:
      if (guide_showing()) return close_guide();
      if (menu_.is_open()) return after_menu(menu_.act(event.menu));
      if (event.menu == MenuAction::Toggle) open_menu();
      return;
    case Type::PointerDown:
      // So does any click or tap.
      if (guide_showing()) return close_guide();
      [[fallthrough]];
    case Type::PointerUp:
    case Type::PointerMove:
    case Type::PointerLeave:
      if (menu_.is_open()) return after_menu(menu_.pointer(event, view_));
      break;
    default:
      break;
  }
  deliver(event);
}

void GameLoop::key_down(const InputEvent& event) {
  const FrontendKey own = frontend_key(event.key, event.alt);
  const bool binding = menu_.is_open() && menu_.asking() == SettingsMenu::Asking::Key;
  // Full screen and the sound switch from the menu too, unless a key to bind is asked for.
  if (own == FrontendKey::FullScreen && menu_.is_open() && !binding) {
    backend_.toggle_fullscreen();
    return;
  }
  if (own == FrontendKey::Mute && !binding) {
    PlayerSettings changed = settings_;
    changed.sound.muted = !changed.sound.muted;
    return change_settings(std::move(changed));
  }
  if (menu_.is_open()) return after_menu(menu_.key(event.key));
  if (own == FrontendKey::Pause) {
    pause_ ^= kPausedByPlayer;
    return;
  }
  // Esc answers an open message box as its OK, as it always has.
  if (own == FrontendKey::Menu && !platform_.message_open()) return open_menu();
  InputEvent bound = event;
  bound.key = settings_.keys.reported(event.key);
  if (bound.key == ui::keys::kNone) return;
  // Held from before the press is applied: the press may open a message
  // box whose nested loop hears the key come up.
  repeat_.down(bound.key, clock_.now_ms());
  deliver(bound);
}

void GameLoop::use_settings(PlayerSettings settings, std::function<void(const PlayerSettings&)> changed) {
  settings_ = std::move(settings);
  on_settings_ = std::move(changed);
  if (sound_) sound_->set_volumes(settings_.sound);
  hand_on_reduced_motion();
}

void GameLoop::hand_on_reduced_motion() {
  if (feedback_) feedback_->set_reduced_motion(settings_.reduced_motion);
  if (motion_ && motion_->reduced() != settings_.reduced_motion) motion_->set_reduced(settings_.reduced_motion);
}

void GameLoop::set_sound(Soundtrack* sound) {
  sound_ = sound;
  if (sound_) sound_->set_volumes(settings_.sound);
}

void GameLoop::change_settings(PlayerSettings changed) {
  changed.sound = changed.sound.bounded();
  if (changed == settings_) return;
  settings_ = std::move(changed);
  if (sound_) sound_->set_volumes(settings_.sound);
  hand_on_reduced_motion();
  if (menu_.is_open()) menu_.show_sound(settings_.sound);
  if (on_settings_) on_settings_(settings_);
}

void GameLoop::open_menu() {
  if (languages_.empty()) {
    if (languages_from_) languages_ = languages_from_();
    if (languages_.empty()) languages_.push_back({platform_.texts().language(), platform_.texts().language()});
  }
  settings_.language = platform_.texts().language();
  const std::optional<bool> full = backend_.fullscreen();
  if (full) settings_.fullscreen = *full;
  // Held keys come up unheard while the menu is open: none walks on once it closes.
  repeat_.clear();
  pause_ |= kInMenu;
  menu_.open(settings_, languages_, {.fullscreen = full.has_value(), .sound = sound_ != nullptr});
}

void GameLoop::after_menu(SettingsMenu::Outcome outcome) {
  using Outcome = SettingsMenu::Outcome;
  switch (outcome) {
    case Outcome::None:
      return;
    case Outcome::Closed:
      pause_ &= ~kInMenu;
      return;
    case Outcome::Changed: {
      PlayerSettings changed = menu_.settings();
      std::string error;
      // A catalogue that cannot be read leaves the texts as they were.
      if (changed.language != settings_.language && !platform_.set_language(changed.language, error)) {
        changed.language = settings_.language;
        menu_.show_language(changed.language);
      }
      return change_settings(std::move(changed));
    }
    case Outcome::FullScreen:
      backend_.toggle_fullscreen();
      return;
    case Outcome::Guide:
      show_guide();
      return;
    case Outcome::Quit: {
      menu_.close();
      pause_ &= ~kInMenu;
      // The game ends as by the window's close control, and its record says so.
      const Action close{.kind = Action::Kind::Close};
      if (log_) log_->input(clock_.now_ms(), close);
      apply(platform_, close);
      return;
    }
  }
}

void GameLoop::notice_fullscreen() {
  const std::optional<bool> full = backend_.fullscreen();
  if (!full || full == fullscreen_seen_) return;
  // The first look only learns how the game started.
  const bool first = !fullscreen_seen_.has_value();
  fullscreen_seen_ = full;
  menu_.show_fullscreen(*full);
  if (first || settings_.fullscreen == *full) return;
  settings_.fullscreen = *full;
  if (on_settings_) on_settings_(settings_);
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
  notice_fullscreen();
  Overlay overlay = router_.overlay();
  overlay.paused = (pause_ & (kPausedByPlayer | kPlayerAway)) != 0;
  overlay.guide = guide_showing();
  overlay.choice = choosing() ? &choice_ : nullptr;
  if (motion_) {
    motion_->observe(platform_.active(), clock_.now_ms());
    overlay.sprites = motion_;
  }
  if (menu_.is_open()) {
    // What the pointer rests on under the menu shows no hint.
    overlay.menu = &menu_;
    overlay.hint.clear();
  }
  if (cues_) cues_->observe();
  if (feedback_) {
    feedback_->update(clock_.now_ms());
    overlay.feedback = feedback_;
  }
  if (log_ && !overlay.hint.empty() && !hint_logged_) log_->hint(clock_.now_ms(), router_.hint_point(), overlay.hint);
  hint_logged_ = !overlay.hint.empty();

  const ui::Screen* screen = platform_.active();
  const std::string_view title = screen ? std::string_view(screen->caption()) : std::string_view("orbovarn");
  if (title != title_) {
    title_ = title;
    backend_.set_title(title_);
  }
  overlay.pad_cursor = pad_.cursor_shown() ? std::optional<Point>(pad_.cursor()) : std::nullopt;
  overlay.pad_hand = menu_.is_open() ? menu_.over_clickable() : router_.over_clickable() && !choosing();
  overlay.touch = backend_.touch_screen();
  // The pad's cursor shows for itself where it would click.
  const bool hand = !pad_.cursor_shown() &&
                    (menu_.is_open() ? menu_.over_clickable() : router_.over_clickable() && !paused() && !choosing());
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
  // The sound fades out while paused too, and its mixer stops after.
  if (sound_) next = earlier(next, sound_->next_change_ms());
  // The pad's cursor moves paused or not, to reach a menu.
  next = earlier(next, pad_.next_move_at());
  if (paused() || choosing()) return next;
  // What shown may change by itself: the showing screen's next tick, the
  // hint, a held direction's next step, a sprite's walk or fall, the next
  // scripted input.
  std::int64_t change = earlier(router_.next_change_ms(), repeat_.next_at());
  if (motion_) change = earlier(change, motion_->next_change_ms());
  if (const ui::Screen* screen = platform_.active()) change = earlier(change, platform_.timers().next_due_on(*screen));
  if (script_) change = earlier(change, script_->next_at());
  if (feedback_) change = earlier(change, feedback_->next_change_ms());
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
    move_pad_cursor();
    while (!done()) {
      const std::optional<InputEvent> event = backend_.next_event();
      if (!event) break;
      handle(*event);
    }
    if (done()) break;
    if (checkpoint_ && !platform_.message_open() && !choosing()) checkpoint_->reached(clock_.now_ms(), paused());
    present_if_changed();
    if (sound_) {
      sound_->update({.real_ms = backend_.now_ms(),
                      .showing = platform_.active(),
                      .message_open = platform_.message_open(),
                      // The music goes on under the menu, where its volume is set.
                      .hushed = (pause_ & ~kInMenu) != 0,
                      .frame_shown = presented_at_ >= 0});
    }
    const std::int64_t wake = wake_at();
    resume_by_ = wake < 0 ? INT64_MAX : std::max(wake, backend_.now_ms());
    backend_.sleep_until(wake);
  }
}

}  // namespace frontend
