// Reading and writing the settings and the record files around a session, each failure said in one line.
#include "frontend/session/file_run.h"

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <iterator>
#include <memory>

#include "frontend/session/session.h"
#include "i18n/language.h"
#include "saves/file_store.h"
#include "settings/settings_file.h"

namespace session {
namespace {

bool read_file(const std::string& path, std::string& text) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return false;
  text.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
  return !in.bad();
}

bool speaks(const i18n::Catalogues& catalogues, std::string_view language) {
  const std::vector<std::string>& all = catalogues.languages();
  return language == i18n::kSourceLanguage || std::find(all.begin(), all.end(), language) != all.end();
}

}  // namespace

int run_with_files(const Options& options, i18n::Catalogues catalogues, const OpenBackend& open) {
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

  std::string record_text;
  if (!options.replay.empty() && !read_file(options.replay, record_text)) {
    std::fprintf(stderr, "orbovarn: %s cannot be read: %s\n", options.replay.c_str(), std::strerror(errno));
    return 1;
  }
  Session session(preferences, std::move(catalogues));
  session.teach(!settings.settings().guide_read(), [&settings] {
    if (settings.settings().guide_read()) return;
    settings::Settings read = settings.settings();
    read.set_guide_read(true);
    std::string error;
    if (!settings.change(read, error)) std::fprintf(stderr, "orbovarn: %s\n", error.c_str());
  });
  if (!options.replay.empty()) {
    std::string error;
    if (!session.replay(record_text, error)) {
      std::fprintf(stderr, "error: %s: %s\n", options.replay.c_str(), error.c_str());
      return 1;
    }
  }
  std::ofstream record_file;
  if (!options.record.empty()) {
    record_file.open(options.record, std::ios::binary | std::ios::trunc);
    if (!record_file) {
      std::fprintf(stderr, "orbovarn: %s cannot be written: %s\n", options.record.c_str(), std::strerror(errno));
      return 1;
    }
    session.record(record_file);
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
    std::fprintf(stderr, "orbovarn: %s\n", error.c_str());
    return 1;
  }
  // Its last line said why: what was played since the save before is lost.
  const bool saved = session.play(*backend);

  if (record_file.is_open()) {
    record_file.close();
    if (!record_file) {
      std::fprintf(stderr, "orbovarn: %s could not be written whole\n", options.record.c_str());
      return 1;
    }
  }
  if (!saved) return 1;
  const std::vector<std::string> faults = session.replay_faults();
  if (!faults.empty()) {
    // The first difference says where the game went another way.
    std::fprintf(stderr, "error: %s: %s%s\n", options.replay.c_str(), faults.front().c_str(),
                 faults.size() > 1 ? " (and more after it)" : "");
    return 1;
  }
  return 0;
}

}  // namespace session
