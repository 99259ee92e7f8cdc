// The game's options on the desktop's command line, read from one table.
#pragma once

#include <optional>

#include "frontend/session/options.h"

namespace session {

// Reads `argv` into `options`. Nothing is to be started for --help (the
// usage on standard output, status 0) or a bad command line (one line on
// standard error, status 2): the status is returned then, none otherwise.
std::optional<int> read_command_line(int argc, const char* const* argv, Options& options);

}  // namespace session
