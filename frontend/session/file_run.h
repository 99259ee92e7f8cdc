// The desktop's run: the settings file, a record read from a file and one written to a file, around a backend opened once the game is ready.
#pragma once

#include <functional>
#include <string>

#include "frontend/backend.h"
#include "frontend/session/options.h"
#include "i18n/catalog.h"

namespace session {

// Opens the frontend's backend, owned by whoever gave the function; nullptr,
// with `error`, when it cannot be opened.
using OpenBackend = std::function<frontend::Backend*(std::string& error)>;

// Plays the game as `options` ask: the settings read from the player's
// settings file, the replay's file opened and checked (a regular file read
// through once, anything else as it comes), the record's file begun, each
// before the backend is opened, and the game played there until it ends, the
// replay read line by line as it plays and the record put in place at the
// end. The texts are in the language of --lang, else the one the settings
// keep, else the environment's, among `catalogues`; the card that teaches the
// game shows until the settings say it was read. Returns the exit status: 2
// for a language there is no catalogue of; 1, after one line on standard
// error, where a file cannot be read or written, the backend cannot be
// opened, the record could not be put in place whole, or the replay went
// another way than its record; 0, with nothing said, where `stop_fd` (an
// ending signal's descriptor, -1 for none) turned readable while a record was
// opened or read before the game began.
int run_with_files(const Options& options, i18n::Catalogues catalogues, const OpenBackend& open, int stop_fd = -1);

}  // namespace session
