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

namespace session {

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

void Session::play(frontend::Backend& backend) {
  frontend::GameLoop loop(backend, platform_, clock_);
  platform_.set_modal_host(&loop);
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
  loop.run();
  sound_relay_.to = nullptr;
  if (sound) sound->close();
  platform_.set_modal_host(nullptr);
  if (recorder_) recorder_->writer().finish();
}

std::vector<std::string> Session::replay_faults() const { return replay_ ? replay_->faults() : std::vector<std::string>{}; }

std::string Session::record_ending() const {
  return recorder_ ? recorder_->writer().ending_at(clock_.now_ms()) : std::string{};
}

}  // namespace session
