// The XDG folders and making them.
#include "files/folders.h"

#include <sys/stat.h>

#include <cerrno>
#include <cstring>

namespace files {
namespace {

constexpr const char* kGame = "orbovarn";

std::optional<std::string> folder(const char* variable, const char* fallback, std::string& error,
                                  const Environment& env) {
  // A relative path is not to be used, and an empty one means unset.
  if (const char* base = env.get(variable); base && base[0] == '/') return std::string(base) + "/" + kGame;
  const char* home = env.get("HOME");
  if (!home || home[0] != '/') {
    error = std::string("neither ") + variable + " nor HOME is set to a folder";
    return std::nullopt;
  }
  return std::string(home) + "/" + fallback + "/" + kGame;
}

}  // namespace

std::optional<std::string> data_folder(std::string& error, const Environment& env) {
  return folder("XDG_DATA_HOME", ".local/share", error, env);
}

std::optional<std::string> config_folder(std::string& error, const Environment& env) {
  return folder("XDG_CONFIG_HOME", ".config", error, env);
}

std::string reason(int error_number) { return std::strerror(error_number); }

bool make_folders(const std::string& path, std::string& error) {
  for (std::size_t at = path.find('/', 1);; at = path.find('/', at + 1)) {
    const std::string part = path.substr(0, at);
    if (::mkdir(part.c_str(), 0700) != 0 && errno != EEXIST) {
      error = "cannot make the folder " + part + ": " + reason(errno);
      return false;
    }
    if (at == std::string::npos) break;
  }
  struct stat st {};
  if (::stat(path.c_str(), &st) != 0 || !S_ISDIR(st.st_mode)) {
    error = path + " is not a folder";
    return false;
  }
  return true;
}

}  // namespace files
