// The desktop's settings file, $XDG_CONFIG_HOME/orbovarn/settings: read at start, written whenever a setting changes.
#pragma once

#include <string>

#include "files/folders.h"
#include "settings/settings.h"

namespace settings {

class SettingsFile {
 public:
  // Reads the file: a first start (no file) gives the defaults. A file that
  // is no settings file, or too large, is set aside (settings.bad-TIME) and
  // gives the defaults; one that cannot be read gives them too, and is
  // never written over. Either way `warning` gets one line saying so.
  static SettingsFile open(std::string& warning, const files::Environment& env = {});

  const Settings& settings() const { return settings_; }
  // Changes the settings and writes them; false, with `error` in one line,
  // when they cannot be kept (the game goes on with them all the same).
  bool change(const Settings& to, std::string& error);

  const std::string& path() const { return path_; }

 private:
  std::string folder_, path_;  // empty when there is nowhere to keep them
  bool writable_ = false;
  Settings settings_;
};

}  // namespace settings
