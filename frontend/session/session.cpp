// Putting the game, the loop, the recorder and the replay together.
#include "frontend/session/session.h"

#include <algorithm>
#include <cstdio>
#include <utility>

#include "assets/catalog.h"
#include "assets/motion_frames.h"
#include "facts/game_facts.h"
#include "frontend/game_loop.h"
#include "frontend/language_name.h"
#include "frontend/session/kept_settings.h"
#include "frontend/soundtrack.h"
#include "rules/combat.h"
#include "saves/game_state.h"
#include "saves/look_for_save.h"
#include "saves/one_line.h"
#ifndef __EMSCRIPTEN__
#include "frontend/session/background_writer.h"
#endif

namespace session {
namespace {

// The loop's message boxes, watched for the victory's: once it has opened the game is won.
class VictoryWatch final : public ui::ModalHost {
 public:
  VictoryWatch(ui::Platform& platform, ui::ModalHost& loop, Autosave* autosave)
      : platform_(platform), loop_(loop), autosave_(autosave) {}
  void run_message_loop() override {
    if (autosave_ && platform_.message_text() == rules::kVictory) autosave_->won();
    loop_.run_message_loop();
  }

 private:
  ui::Platform& platform_;
  ui::ModalHost& loop_;
  Autosave* autosave_;
};

std::unique_ptr<SaveWriter> writer_for(const Saving& saving) {
#ifndef __EMSCRIPTEN__
  if (saving.write_behind) return std::make_unique<BackgroundWriter>(*saving.store, saving.tell);
#endif
  return std::make_unique<SaveWriter>(*saving.store, saving.tell);
}

}  // namespace

Session::Session(const Preferences& preferences, i18n::Catalogues catalogues)
    : preferences_(preferences),
      catalogues_(std::move(catalogues)),
      platform_(clock_, assets::find),
      facts_(facts::of(game_)),
      feedback_(facts_, {.reduced_motion = preferences.reduced_motion || preferences.system_reduced_motion}),
      motion_(frontend::MotionFrames(assets::motion_frames()), feedback_.reduced_motion()) {
  cues_.add_listener(&feedback_);
  cues_.add_listener(&sound_relay_);
  feedback_.set_motion(&motion_);
  platform_.set_catalogues(&catalogues_);
  std::string error;
  if (!preferences_.language.empty() && !platform_.set_language(preferences_.language, error)) {
    std::fprintf(stderr, "orbovarn: the texts of \"%.20s\": %s; the game speaks its own language\n",
                 preferences_.language.c_str(), error.c_str());
  }
}

Session::~Session() = default;

bool Session::replay(std::string_view record, std::string& error) {
  replay_text_ = record;
  commands::TextBytes whole(replay_text_);
  if (std::optional<std::string> refused = commands::first_refusal(whole)) {
    error = std::move(*refused);
    return false;
  }
  return replay(std::make_unique<commands::TextBytes>(replay_text_), error);
}

bool Session::replay(std::unique_ptr<std::streambuf> bytes, std::string& error) {
  replay_input_.reset();
  replay_.reset();
  replay_reader_.reset();
  replay_bytes_ = std::move(bytes);
  replay_reader_ = std::make_unique<commands::RecordReader>(*replay_bytes_);
  replay_ = std::make_unique<commands::Replay>(game_, *replay_reader_);
  if (replay_->stopped()) {
    error = replay_->faults().front();
    return false;
  }
  replay_input_ = std::make_unique<ReplayInput>(*replay_);
  return true;
}

void Session::watch_replay(ReplayInput::Watch watch) {
  if (replay_input_) replay_input_->watch(std::move(watch));
}

void Session::record(std::ostream& out, bool check_every_input) {
  recorder_ = std::make_unique<Recorder>(out, game_, check_every_input);
  record_file_ = nullptr;
}

void Session::record(RecordFile& file, bool check_every_input) {
  record(file.stream(), check_every_input);
  record_file_ = &file;
}

bool Session::keep_record() { return !record_file_ || record_file_->keep(record_ending()); }

void Session::keep_settings(settings::Settings kept, std::function<void(const settings::Settings&)> keep) {
  settings_ = std::move(kept);
  keep_ = std::move(keep);
  first_start_ = !settings_.guide_read();
  const bool reduced = player_settings(settings_, platform_.texts().language(), preferences_).reduced_motion;
  feedback_.set_reduced_motion(reduced);
  if (motion_.reduced() != reduced) motion_.set_reduced(reduced);
}

std::vector<frontend::LanguageName> Session::language_names() {
  std::vector<frontend::LanguageName> names;
  std::vector<std::string> codes = catalogues_.languages();
  if (std::find(codes.begin(), codes.end(), i18n::kSourceLanguage) == codes.end()) {
    codes.insert(codes.begin(), std::string(i18n::kSourceLanguage));
  }
  static const i18n::Catalog own;  // the game's own texts
  for (const std::string& code : codes) {
    std::string error;
    const i18n::Catalog& texts = code == i18n::kSourceLanguage ? own : catalogues_.get(code, error);
    // A catalogue that cannot be read is no language to offer.
    if (error.empty()) names.push_back({code, frontend::language_name(texts)});
  }
  return names;
}

void Session::keep_saves(Saving saving) { saving_ = std::move(saving); }

void Session::continue_from(const saves::Contents& saved) {
  // Checked when it was found, in a fresh game of its own: this one, as fresh, takes it whole.
  if (const std::string why = saves::restore(saved, game_); !why.empty() && saving_.tell) {
    saving_.tell(SaveNews::Stuck, "the saved game could not be read back: " + why);
  }
  continued_ = true;
  // What the save holds was not just gained or lost: no feedback shows it.
  cues_.settle();
  if (autosave_) autosave_->continued();
  if (recorder_) recorder_->writer().resumed("resume " + saves::to_line(saves::encode(saved)), clock_.now_ms());
}

bool Session::play(frontend::Backend& backend) {
  frontend::GameLoop loop(backend, platform_, clock_);
  // The message boxes go to the loop through the victory's watch, set below.
  loop.set_motion(&motion_);
  loop.set_input_log(recorder_.get());
  loop.set_script(replay_input_.get());
  loop.set_feedback(&cues_, &feedback_);
  // A replay is watched, not played: the card waits for a start of the player's own.
  if (first_start_ && !replay_input_) loop.show_guide();
  loop.set_on_guide_read([this] {
    if (settings_.guide_read()) return;
    settings_.set_guide_read(true);
    if (keep_) keep_(settings_);
  });
  frontend::PlayerSettings start = player_settings(settings_, platform_.texts().language(), preferences_);
  // Muted for this run (--mute): kept only if the player turns the sound on or off again.
  if (preferences_.muted) start.sound.muted = true;
  loop.use_settings(start, [this, was = start](const frontend::PlayerSettings& now) mutable {
    keep_changes(was, now, settings_);
    was = now;
    preferences_.language = now.language;
    if (keep_) keep_(settings_);
  });
  std::unique_ptr<frontend::Soundtrack> sound;
  if (frontend::SoundOutput* output = backend.sound()) {
    sound = std::make_unique<frontend::Soundtrack>(*output, output->catalog(), start.sound);
    loop.set_sound(sound.get());
    sound_relay_.to = sound.get();
  }
  loop.offer_languages([this] { return language_names(); });

  if (saving_.store && !replay_) {
    std::vector<std::string> lines;
    saves::Looked looked = saves::look_for_save(*saving_.store, [&lines](const std::string& line) { lines.push_back(line); });
    const SaveNews news = looked.setback == saves::Setback::SetAside ? SaveNews::SetAsideBackupOffered
                          : looked.setback == saves::Setback::Stuck  ? SaveNews::Stuck
                                                                     : SaveNews::SetAsideNewGame;
    for (const std::string& line : lines) {
      if (saving_.tell) saving_.tell(news, line);
    }
    if (!looked.game && preferences_.start == Preferences::Start::Continue && lines.empty() && saving_.tell) {
      saving_.tell(SaveNews::NothingToContinue, "there is no saved game to continue: a new game starts");
    }
    if (looked.may_write) {
      writer_ = writer_for(saving_);
      autosave_ = std::make_unique<Autosave>(game_, *writer_);
      // A record written to a file is put in place at each save too, so a kill leaves it whole as far as the save.
      autosave_->on_saved([this] {
        keep_record();
        if (saving_.saved) saving_.saved();
      });
      loop.set_checkpoint(autosave_.get());
    }
    if (looked.game) {
      const Preferences::Start begin = preferences_.start;
      if (begin == Preferences::Start::Continue) {
        continue_from(*looked.game);
      } else if (begin == Preferences::Start::Ask) {
        // The save is kept until the new game's first save replaces it.
        loop.offer_start_choice([this, saved = std::move(*looked.game)](frontend::StartChoice::Pick pick) {
          if (pick == frontend::StartChoice::Pick::Continue) continue_from(saved);
        });
      }
    }
  }

  VictoryWatch watch(platform_, loop, autosave_.get());
  platform_.set_modal_host(&watch);
  loop.run();
  sound_relay_.to = nullptr;
  if (sound) sound->close();
  platform_.set_modal_host(nullptr);
  // The last save before the record's end: the record it puts in place is the record so far, with its checks.
  const bool kept = autosave_ ? autosave_->finish() : true;
  if (recorder_) recorder_->writer().finish();
  autosave_.reset();
  writer_.reset();
  return kept;
}

void Session::save_now() {
  if (autosave_) autosave_->save_now();
}

void Session::stop_saving() {
  if (autosave_) autosave_->stop();
}

std::vector<std::string> Session::replay_faults() const { return replay_ ? replay_->faults() : std::vector<std::string>{}; }

std::string Session::record_ending() const {
  return recorder_ ? recorder_->writer().ending_at(clock_.now_ms()) : std::string{};
}

}  // namespace session
