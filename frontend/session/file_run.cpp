// Reading and writing the settings and the record files around a session, each failure said in one line.
#include "frontend/session/file_run.h"

#include <algorithm>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <optional>

#include "commands/record.h"
#include "files/input_file.h"
#include "frontend/session/record_file.h"
#include "frontend/session/session.h"
#include "i18n/language.h"
#include "saves/file_store.h"
#include "settings/settings_file.h"

namespace session {
namespace {

bool speaks(const i18n::Catalogues& catalogues, std::string_view language) {
  const std::vector<std::string>& all = catalogues.languages();
  return language == i18n::kSourceLanguage || std::find(all.begin(), all.end(), language) != all.end();
}

// Opens the replay's record: a file is read through once before anything
// plays, so a record that cannot be played never opens the window; a FIFO or
// a terminal is read as it comes. The status to end with, or none to play.
std::optional<int> open_replay(const std::string& path, Session& session, int stop_fd) {
  std::string error;
  std::unique_ptr<files::InputFile> file = files::InputFile::open(path, error, stop_fd);
  if (!file) {
    std::fprintf(stderr, "orbovarn: %s\n", error.c_str());
    return 1;
  }
  files::InputFile& bytes = *file;
  std::optional<std::string> refused;
  if (bytes.regular()) {
    refused = commands::first_refusal(bytes);
    bytes.rewind();
  }
  if (!refused && !session.replay(std::move(file), error)) refused = error;
  // Ended while it read (Ctrl+C at a terminal, a FIFO that never speaks): as
  // the close control ends the game.
  if (bytes.stopped()) return 0;
  if (refused) {
    std::fprintf(stderr, "error: %s: %s\n", path.c_str(), refused->c_str());
    return 1;
  }
  return std::nullopt;
}

}  // namespace

int run_with_files(const Options& options, i18n::Catalogues catalogues, const OpenBackend& open, int stop_fd) {
  Preferences preferences = options.preferences;
  if (!preferences.language.empty() && !speaks(catalogues, preferences.language)) {
    std::string known(i18n::kSourceLanguage);
    for (const std::string& l : catalogues.languages()) {
      if (l != i18n::kSourceLanguage) known += ", " + l;
    }
    std::fprintf(stderr, "orbovarn: --lang %.20s: the game speaks %s (see orbovarn --help)\n",
                 preferences.language.c_str(), known.c_str());
    return 2;
  }
  // A record's reader that went away (a pipe) or a file size limit fails
  // the write, which is said, instead of ending the game without a word.
  std::signal(SIGPIPE, SIG_IGN);
  std::signal(SIGXFSZ, SIG_IGN);

  std::string warning;
  settings::SettingsFile settings = settings::SettingsFile::open(warning);
  if (!warning.empty()) std::fprintf(stderr, "%s\n", warning.c_str());
  if (preferences.language.empty()) {
    const std::string kept = settings.settings().language();
    preferences.language = !kept.empty() && speaks(catalogues, kept)
                               ? kept
                               : i18n::language_from_environment(
                                     [](const char* name) -> const char* { return std::getenv(name); },
                                     catalogues.languages());
  }

  std::unique_ptr<RecordFile> record_file;
  Session session(preferences, std::move(catalogues));
  // Said once: a file that cannot be kept is not said again at every change.
  session.keep_settings(settings.settings(), [&settings, said = false](const settings::Settings& now) mutable {
    std::string error;
    if (!settings.change(now, error) && !said) {
      std::fprintf(stderr, "orbovarn: %s\n", error.c_str());
      said = true;
    }
  });
  if (!options.replay.empty()) {
    if (const std::optional<int> status = open_replay(options.replay, session, stop_fd)) return *status;
  }
  if (!options.record.empty()) {
    std::string error;
    record_file = RecordFile::begin(options.record, error, stop_fd);
    if (!record_file) {
      if (error.empty()) return 0;  // ended while it waited for a FIFO's reader
      std::fprintf(stderr, "orbovarn: %s\n", error.c_str());
      return 1;
    }
    const std::string path = options.record;
    record_file->on_failure([path](const std::string& why, bool kept) {
      const std::string left = kept ? ", and " + path + " is left as it was" : "";
      std::fprintf(stderr, "orbovarn: %s; the game plays on unrecorded%s\n", why.c_str(), left.c_str());
    });
    session.record(*record_file);
  }

  // The saved game, in the XDG data folder; with none the game plays on unsaved, and says so once
  // it has something to save.
  const auto tell = [](SaveNews, const std::string& line) { std::fprintf(stderr, "orbovarn: %s\n", line.c_str()); };
  std::string error;
  std::unique_ptr<saves::Store> store;
  if (std::optional<saves::FileStore> in_folder = saves::FileStore::in_data_folder(error)) {
    store = std::make_unique<saves::FileStore>(std::move(*in_folder));
  } else {
    store = std::make_unique<saves::NoFolder>(error);
  }
  session.keep_saves({.store = store.get(), .write_behind = true, .tell = tell, .saved = nullptr});

  frontend::Backend* backend = open(error);
  if (!backend) {
    if (record_file) record_file->abandon();
    std::fprintf(stderr, "orbovarn: %s\n", error.c_str());
    return 1;
  }
  // The window fills the screen again where the player left it so.
  if (settings.settings().fullscreen() && backend->fullscreen() == false) backend->toggle_fullscreen();
  // Its last line said why: what was played since the save before is lost.
  const bool saved = session.play(*backend);

  int status = 0;
  if (record_file && !record_file->finish(error)) {
    if (!error.empty()) std::fprintf(stderr, "orbovarn: %s\n", error.c_str());
    status = 1;
  }
  if (!saved) status = 1;
  const std::vector<std::string> faults = session.replay_faults();
  if (!faults.empty()) {
    // The first difference says where the game went another way.
    std::fprintf(stderr, "error: %s: %s%s\n", options.replay.c_str(), faults.front().c_str(),
                 faults.size() > 1 ? " (and more after it)" : "");
    return 1;
  }
  return status;
}

}  // namespace session
