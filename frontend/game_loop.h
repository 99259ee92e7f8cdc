// The one game loop of every frontend: ticks and input in the order they fall due, pause, frames only when they change.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "frontend/backend.h"
#include "frontend/draw_list.h"
#include "frontend/gamepad.h"
#include "frontend/input.h"
#include "frontend/key_repeat.h"
#include "frontend/motion.h"
#include "frontend/player_settings.h"
#include "frontend/settings_menu.h"
#include "frontend/soundtrack.h"
#include "frontend/start_choice.h"
#include "frontend/viewport.h"
#include "ui/clock.h"
#include "ui/keys.h"
#include "ui/platform.h"

namespace frontend {

class CueSource;
class Feedback;

// Everything that reached the game, in order, for a recording.
class InputLog {
 public:
  virtual ~InputLog() = default;
  // `action` is about to be applied at game time `game_ms`.
  virtual void input(std::int64_t game_ms, const Action& action) = 0;
  // A message box opened at game time `game_ms`, and the loop now runs
  // inside it until it is dismissed.
  virtual void box_opened(std::int64_t game_ms) { static_cast<void>(game_ms); }
  // A hint appeared for the client point `client`.
  virtual void hint(std::int64_t game_ms, Point client, const std::string& text) = 0;
  // The loop came back `lost_ms` of real time later than it meant to, and
  // that time was not played.
  virtual void stalled(std::int64_t game_ms, std::int64_t lost_ms) = 0;
};

// Input that comes from a script instead of the player: a replay. While it
// has lines left, the player's own input does not reach the game.
class ScriptedInput {
 public:
  virtual ~ScriptedInput() = default;
  // The game time of the next scripted input, or -1 when none is left.
  virtual std::int64_t next_at() const = 0;
  // Runs the scripted input due at next_at().
  virtual void run_next() = 0;
};

// Told at each wake once its ticks and input are done, while no handler is
// half way (no message box is open) and no start choice waits: the moments
// the game may be kept (a saved game). It costs the loop no wake of its own.
class Checkpoint {
 public:
  virtual ~Checkpoint() = default;
  // The game stands between two handlers at game time `game_ms`.
  virtual void reached(std::int64_t game_ms, bool paused) = 0;
};

class GameLoop final : public ui::ModalHost {
 public:
  // `clock` is the game's: the one `platform` was made with. It stands still
  // while the game is paused and over a stall, and moves with real time
  // otherwise.
  GameLoop(Backend& backend, ui::Platform& platform, ui::VirtualClock& clock);

  // Plays until the game ends: the window is closed, or no screen is left.
  void run();
  // The message box's nested loop: the same, until the box is dismissed.
  void run_message_loop() override;

  void set_input_log(InputLog* log) { log_ = log; }
  // Walking and falling sprites; without it every sprite is drawn as its picture is.
  void set_motion(Motion* motion) { motion_ = motion; }
  void set_script(ScriptedInput* script) { script_ = script; }
  void set_checkpoint(Checkpoint* checkpoint) { checkpoint_ = checkpoint; }

  // Offers the start's choice over the showing screen (a saved game is
  // there): the game stands, and only the choice takes input, until it is
  // made; then `chosen` hears it, and the game's time goes on from wherever
  // its clock stands then (a saved game read back moves it on). Esc opens
  // the settings menu over it, and the choice is back once the menu closes.
  void offer_start_choice(std::function<void(StartChoice::Pick)> chosen);
  bool choosing() const { return chosen_ != nullptr; }

  // Told at every pass what shows and whether the player may hear it, and
  // of the volumes whenever the settings change them (M, the menu).
  void set_sound(Soundtrack* sound);
  // Before each frame `cues` looks at what the timers did, and `feedback` is
  // drawn over the screen and woken for as long as it has something to show.
  void set_feedback(CueSource* cues, Feedback* feedback) { cues_ = cues, feedback_ = feedback; }

  // By the player (P, Pause), while the settings menu is open or the card
  // that teaches the game shows, or while the player is away (the focus
  // elsewhere, the window minimised, the tab hidden) unless a replay is
  // playing: a replay plays on unwatched, and pauses once it is over if the
  // player is still away.
  bool paused() const {
    return (pause_ & (kPausedByPlayer | kReadingGuide | kInMenu)) != 0 || ((pause_ & kPlayerAway) != 0 && !replaying());
  }
  // A replay has lines left: the player's own input does not reach the game.
  bool replaying() const { return script_ && script_->next_at() >= 0; }

  // The card that teaches the game, over whatever shows: the game waits
  // until any key, click or tap closes it. The settings menu calls it, the
  // help screen's button does, and an entry does at the first start.
  void show_guide() { pause_ |= kReadingGuide; }
  bool guide_showing() const { return (pause_ & kReadingGuide) != 0; }
  // Told each time the player closes the card (the settings remember it).
  void set_on_guide_read(std::function<void()> told) { on_guide_read_ = std::move(told); }

  // The gamepad's cursor, in logical points of the whole picture, and whether it shows.
  Point pad_cursor() const { return pad_.cursor(); }
  bool pad_cursor_shown() const { return pad_.cursor_shown(); }

  // The player's settings that the menu shows and changes (the walking keys
  // the volumes and reduced motion apply at once), and who hears of each change, to keep it.
  void use_settings(PlayerSettings settings, std::function<void(const PlayerSettings&)> changed);
  const PlayerSettings& settings() const { return settings_; }
  // The one way the settings change while the game runs: the menu, M, and
  // any device of a frontend's own (the page's sound switch goes through M).
  void change_settings(PlayerSettings changed);
  // The languages the menu offers, by their names; asked for when it first opens.
  void offer_languages(std::function<std::vector<LanguageName>()> languages) { languages_from_ = std::move(languages); }

  // The settings menu over whatever shows (Esc, a pad's Start, the page's
  // button: MenuAction::Toggle). The game waits while it is open, and no key
  // or click reaches it or its record.
  void open_menu();
  bool menu_open() const { return menu_.is_open(); }
  const SettingsMenu& settings_menu() const { return menu_; }

  // The frontend's own keys, which never reach the screens (frontend_keys.h); P and Pause pause, M mutes.
  static constexpr int kVkPause = ui::keys::kPause, kVkP = ui::keys::kA + ('P' - 'A');
  static constexpr int kVkM = ui::keys::kA + ('M' - 'A');
  // A loop that comes back more than this much later than it meant to was
  // stalled (a suspended process, a machine too busy): the time is not played.
  static constexpr std::int64_t kStallMs = 1000;
  // While only hidden screens' timers run, their ticks are delivered in
  // batches this far apart: nothing shown waits for them, and any input
  // still comes after every tick due before it.
  static constexpr std::int64_t kHiddenTicksEveryMs = 1000;

 private:
  enum PauseReason : unsigned { kPausedByPlayer = 1, kPlayerAway = 2, kReadingGuide = 4, kInMenu = 8 };

  void run_until(const std::function<bool()>& done);
  // Moves the game's clock up to real time (less pauses and stalls),
  // delivering the ticks and scripted input due on the way.
  void advance(const std::function<bool()>& done);
  // An event of the backend: a pad's becomes the loop's own events first.
  void handle(const InputEvent& event);
  void take(const InputEvent& event);
  void close_guide();
  // The cursor's steps that fell due by real time now.
  void move_pad_cursor();
  // A key press, once the card and the system's repeats are out of the way.
  void key_down(const InputEvent& event);
  // The one reduced-motion setting, to the feedback and the motion alike.
  void hand_on_reduced_motion();
  // What the menu left the loop to do.
  void after_menu(SettingsMenu::Outcome outcome);
  // Full screen came or went (the menu, F11, the window manager): kept with the settings.
  void notice_fullscreen();
  // Routes an input event and applies what it does, unless paused or
  // replaying (closing the game always goes through).
  void deliver(const InputEvent& event);
  // Builds the frame and presents it unless it equals the one shown, or the
  // last one went up less than a display refresh ago.
  void present_if_changed();
  // When to wake by itself, in real time; -1 for not before an event.
  std::int64_t wake_at() const;
  std::int64_t game_to_real(std::int64_t game_ms) const { return game_ms + offset_; }

  Backend& backend_;
  ui::Platform& platform_;
  ui::VirtualClock& clock_;
  InputRouter router_;
  Viewport view_{1, 1};
  InputLog* log_ = nullptr;
  ScriptedInput* script_ = nullptr;
  Checkpoint* checkpoint_ = nullptr;
  StartChoice choice_;
  std::function<void(StartChoice::Pick)> chosen_;  // while the choice is offered
  Motion* motion_ = nullptr;
  CueSource* cues_ = nullptr;
  Feedback* feedback_ = nullptr;
  Soundtrack* sound_ = nullptr;
  unsigned pause_ = 0;
  KeyRepeat repeat_;
  Gamepad pad_;

  bool started_ = false;
  std::int64_t offset_ = 0;  // real time less game time
  // Real time by which the loop meant to be back at advance(); no stall is
  // seen after an unbounded sleep.
  std::int64_t resume_by_ = INT64_MAX;

  DrawList shown_;             // the frame on screen
  bool redraw_whole_ = true;   // the screen lost its pixels: draw it all again
  // Pictures that came since the frame shown: drawn again where they show.
  std::vector<const ui::ImageAsset*> ready_;
  bool held_ = false;          // a changed frame waits for the next refresh
  std::int64_t presented_at_ = -1;  // real time
  std::string title_;
  bool hand_ = false;
  bool hint_logged_ = false;
  std::function<void()> on_guide_read_;

  SettingsMenu menu_;
  PlayerSettings settings_;
  std::function<void(const PlayerSettings&)> on_settings_;
  std::function<std::vector<LanguageName>()> languages_from_;
  std::vector<LanguageName> languages_;
  std::optional<bool> fullscreen_seen_;  // as the backend last told it
};

}  // namespace frontend
