// Reading the settings file with a bound, setting a bad one aside, writing it atomically.
#include "settings/settings_file.h"

#include "files/read_bounded.h"
#include "files/set_aside.h"
#include "files/write_atomically.h"

namespace settings {
namespace {

// Far more than a settings file holds; a larger one is not the game's.
constexpr std::size_t kLargest = 64 * 1024;

}  // namespace

SettingsFile SettingsFile::open(std::string& warning, const files::Environment& env) {
  SettingsFile f;
  std::string error;
  const std::optional<std::string> folder = files::config_folder(error, env);
  if (!folder) {
    warning = "orbovarn: the settings cannot be kept: " + error;
    return f;
  }
  f.folder_ = *folder;
  f.path_ = *folder + "/settings";
  std::string text;
  switch (files::read_bounded(f.path_, kLargest, text, error)) {
    case files::Read::Missing:
      f.writable_ = true;
      return f;
    case files::Read::Failed:
      // What cannot be read may still be the player's: it is left alone.
      warning = "orbovarn: " + error + "; the game starts with its default settings";
      return f;
    case files::Read::Ok:
      if (std::optional<Settings> s = Settings::parse(text, error)) {
        f.settings_ = std::move(*s);
        f.writable_ = true;
        return f;
      }
      error = f.path_ + ": " + error;
      break;
    case files::Read::NotAFile:
    case files::Read::TooLarge:
      break;
  }
  std::string why;
  if (const std::optional<std::string> aside = files::set_aside(f.path_, why)) {
    warning = "orbovarn: " + error + "; it is kept as " + *aside + " and the game starts with its default settings";
    f.writable_ = true;
  } else {
    warning = "orbovarn: " + error + " (" + why + "); the game starts with its default settings";
  }
  return f;
}

bool SettingsFile::change(const Settings& to, std::string& error) {
  settings_ = to;
  if (!writable_) {
    error = path_.empty() ? "the settings cannot be kept: there is no folder for them"
                          : "the settings are not written over " + path_ + ", which could not be read";
    return false;
  }
  return files::make_folders(folder_, error) && files::write_atomically(path_, settings_.text(), error);
}

}  // namespace settings
