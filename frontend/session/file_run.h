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

// Plays the game as `options` ask: the replay's file read and checked, the
// record's file opened, each before the backend is opened, and the game
// played there until it ends. Returns the exit status: 1, after one line on
// standard error, where a file cannot be read or written, the backend
// cannot be opened, or the replay went another way than its record.
int run_with_files(const Options& options, const OpenBackend& open);

}  // namespace session
