// Where the game keeps the player's files: the XDG data and config folders, and making them.
#pragma once

#include <cstdlib>
#include <optional>
#include <string>

namespace files {

// What a folder is read from; the process's environment unless a test says otherwise.
struct Environment {
  const char* (*get)(const char* name) = [](const char* name) -> const char* { return std::getenv(name); };
};

// The game's folder under $XDG_DATA_HOME (saved games), or under
// ~/.local/share when it is unset, empty or not an absolute path.
// None, with `error` saying why, when neither it nor HOME is set.
std::optional<std::string> data_folder(std::string& error, const Environment& env = {});
// The same under $XDG_CONFIG_HOME, or ~/.config (settings).
std::optional<std::string> config_folder(std::string& error, const Environment& env = {});

// Makes `path` and the folders above it that are missing, private to the
// player (0700); a folder that is there already is left as it is.
bool make_folders(const std::string& path, std::string& error);

// "the reason" for the last failed call, as one line ("Permission denied").
std::string reason(int error_number);

}  // namespace files
