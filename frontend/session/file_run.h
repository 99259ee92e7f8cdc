// The desktop's run: a record read from a file and one written to a file, around a backend opened once the game is ready.
#pragma once

#include <functional>
#include <string>

#include "frontend/backend.h"
#include "frontend/session/options.h"

namespace session {

// Opens the frontend's backend, owned by whoever gave the function; nullptr,
// with `error`, when it cannot be opened.
using OpenBackend = std::function<frontend::Backend*(std::string& error)>;

// Plays the game as `options` ask: the replay's file opened and checked (a
// regular file read through once, anything else as it comes), the record's
// file begun, each before the backend is opened, and the game played there
// until it ends, the replay read line by line as it plays and the record put
// in place at the end. Returns the exit status: 1, after one line on
// standard error, where a file cannot be read or written, the backend
// cannot be opened, the record could not be put in place whole, or the
// replay went another way than its record; 0, with nothing said, where
// `stop_fd` (an ending signal's descriptor, -1 for none) turned readable
// while a record was opened or read before the game began.
int run_with_files(const Options& options, const OpenBackend& open, int stop_fd = -1);

}  // namespace session
