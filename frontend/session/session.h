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
#include "frontend/session/options.h"
#include "frontend/session/record_file.h"
#include "frontend/session/recorder.h"
#include "frontend/session/replay_input.h"
#include "i18n/catalog.h"
#include "screens/game.h"
#include "settings/settings.h"
#include "ui/clock.h"
#include "ui/platform.h"

namespace session {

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

  // Plays in `backend` until the game ends, with its sound if it has any,
  // then ends the record.
  void play(frontend::Backend& backend);

  // Where the replay failed or answered otherwise, one line each.
  std::vector<std::string> replay_faults() const;
  // What the record would end with if the game stopped now: with the record
  // so far, a record that replays and checks itself at any moment.
  std::string record_ending() const;

  const Preferences& preferences() const { return preferences_; }
  Game& game() { return game_; }
  // What happens in the game, for whatever shows or sounds it: the feedback
  // drawn over the screens listens from the start, the sound while it plays.
  frontend::CueSource& cues() { return cues_; }
  // The game has been won: no screen is left.
  bool won() const { return platform_.active() == nullptr; }

 private:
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
};

}  // namespace session
