// One run of the game on any frontend: the game on its own clock in its language, the loop around the frontend's backend, the card for a new player, a record written as it is played, a record replayed.
#pragma once

#include <functional>
#include <iosfwd>
#include <memory>
#include <streambuf>
#include <string>
#include <string_view>
#include <vector>

#include "commands/replay.h"
#include "frontend/backend.h"
#include "frontend/cues.h"
#include "frontend/feedback.h"
#include "frontend/game_facts.h"
#include "frontend/motion.h"
#include "frontend/player_settings.h"
#include "frontend/session/autosave.h"
#include "frontend/session/options.h"
#include "frontend/session/record_file.h"
#include "frontend/session/recorder.h"
#include "frontend/session/replay_input.h"
#include "i18n/catalog.h"
#include "frontend/session/save_writer.h"
#include "saves/store.h"
#include "screens/game.h"
#include "settings/settings.h"
#include "ui/clock.h"
#include "ui/platform.h"

namespace session {

// Where and how the game is kept as it is played.
struct Saving {
  saves::Store* store = nullptr;
  // The desktop writes on a thread of its own; the page's storage is written at once.
  bool write_behind = false;
  // A line for the player, with what it is about.
  Tell tell;
  // Each save made (the page asks the browser to keep its storage).
  std::function<void()> saved;
};

class Session {
 public:
  // The thirteen screens made, the splash showing, the clock at 0, the texts
  // in the language the preferences name (the game's own if they name none)
  // among `catalogues`, where a record's `lang` line finds its language too.
  explicit Session(const Preferences& preferences = {},
                   i18n::Catalogues catalogues = i18n::Catalogues({}, nullptr));
  Session(const Session&) = delete;
  Session& operator=(const Session&) = delete;
  ~Session();

  // Plays `record` before the player takes over, the player's own input
  // held back until it has run. False, with `error` ("line N: ..."), for a
  // record that cannot be played: it is read whole first.
  bool replay(std::string_view record, std::string& error);
  // The same with the record read from `bytes` line by line as it plays,
  // one line held at a time; only its first command is read now. False, with
  // `error`, for a record refused there; a line refused later stops the
  // replay where it comes (replay_faults).
  bool replay(std::unique_ptr<std::streambuf> bytes, std::string& error);
  // Hears of the replay as it goes: its first difference, its end.
  void watch_replay(ReplayInput::Watch watch);
  // Writes a record of the game into `out` as it is played; with
  // `check_every_input`, the whole state before every input too.
  void record(std::ostream& out, bool check_every_input = false);
  // The same into a file, which keep_record() can put in place at any moment.
  void record(RecordFile& file, bool check_every_input = false);
  // Makes the record so far, ended with the checks of the state the game is
  // in now, durable and in place of its file, recording on after it; for an
  // autosave. False where it is not in place (told as the file tells it); a
  // record written elsewhere than to a file has nothing to do.
  bool keep_record();

  // The player's settings as the store keeps them (the desktop's file, the
  // page's localStorage), and `keep`, told of them whenever they change: the
  // card read, anything changed in the settings menu, the sound muted by M. Settings that have not
  // seen the card read make this a first start: play begins with the card
  // (unless a replay plays).
  void keep_settings(settings::Settings kept, std::function<void(const settings::Settings&)> keep);


  // Keeps the game in `saving.store`: at start a saved game there is
  // offered over the title screen (or taken up, or set aside, as the
  // preferences ask), and the game is saved as it is played until it ends
  // (cleared after the victory). Not while replaying: a watched record is
  // not the player's game.
  void keep_saves(Saving saving);

  // Plays in `backend` until the game ends, with its sound if it has any,
  // then ends the record and saves the game a last time. False when that
  // last save could not be written.
  bool play(frontend::Backend& backend);

  // While playing: the game saved now, as it stands, unless a handler
  // waits (a message box is open) or it is still at its title screen (the
  // page's tab being hidden or closed, or its save taken to a file).
  void save_now();
  // While playing: nothing more is saved, not even at the end (the page
  // puts a save from a file in place of its own, then starts again).
  void stop_saving();

  // Where the replay failed or answered otherwise, one line each.
  std::vector<std::string> replay_faults() const;
  // What the record would end with if the game stopped now: with the record
  // so far, a record that replays and checks itself at any moment.
  std::string record_ending() const;

  const Preferences& preferences() const { return preferences_; }
  Game& game() { return game_; }
  // The game was read back from a save at its start.
  bool continued() const { return continued_; }
  // What happens in the game, for whatever shows or sounds it: the feedback
  // drawn over the screens listens from the start, the sound while it plays.
  frontend::CueSource& cues() { return cues_; }
  // The game has been won: no screen is left.
  bool won() const { return platform_.active() == nullptr; }

 private:
  // Reads `saved` into the fresh game, and begins the record with it.
  void continue_from(const saves::Contents& saved);
  // The cues on to the sound of the game playing now, if any: the source
  // outlives each play, and hears of its listeners once.
  struct SoundRelay final : frontend::CueListener {
    frontend::CueListener* to = nullptr;
    void cue(const frontend::Cue& cue) override {
      if (to) to->cue(cue);
    }
  };

  // Every language there is a catalogue of, by its own name, for the settings menu.
  std::vector<frontend::LanguageName> language_names();

  Preferences preferences_;
  i18n::Catalogues catalogues_;
  settings::Settings settings_;
  std::function<void(const settings::Settings&)> keep_;
  bool first_start_ = false;
  ui::VirtualClock clock_;  // the game's time, which the loop moves
  ui::Platform platform_;
  Game game_{platform_};
  const frontend::GameFacts facts_;
  frontend::CueSource cues_{platform_, facts_};
  frontend::Feedback feedback_;
  frontend::Motion motion_;  // the sprites' walks and falls, which the feedback's flashes follow
  SoundRelay sound_relay_;
  std::string replay_text_;                     // a record given whole
  std::unique_ptr<std::streambuf> replay_bytes_;  // what the reader reads
  std::unique_ptr<commands::RecordReader> replay_reader_;
  std::unique_ptr<commands::Replay> replay_;
  std::unique_ptr<ReplayInput> replay_input_;
  std::unique_ptr<Recorder> recorder_;
  RecordFile* record_file_ = nullptr;
  Saving saving_;
  std::unique_ptr<SaveWriter> writer_;
  std::unique_ptr<Autosave> autosave_;
  bool continued_ = false;
};

}  // namespace session
