// Moving a bad file out of the way under a new name, so nothing the player had is lost.
#pragma once

#include <ctime>
#include <optional>
#include <string>

namespace files {

// Renames `path` to `path.bad-YYYYMMDDTHHMMSSZ` (UTC at `now`), with "-2",
// "-3" ... after it when that name is taken: never over another file.
// Returns the new path, or none with `error` saying why in one line.
std::optional<std::string> set_aside(const std::string& path, std::string& error, std::time_t now = std::time(nullptr));

// The same move to the first free name of `stem`, `stem-2`, `stem-3` ...
std::optional<std::string> move_to_free_name(const std::string& path, const std::string& stem, std::string& error);

// `now` as "YYYYMMDDTHHMMSSZ", in UTC.
std::string utc_stamp(std::time_t now);

}  // namespace files
