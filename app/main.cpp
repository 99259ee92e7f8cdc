// orbovarn: the game in a desktop window until it ends, recording or replaying on request.
#include <exception>
#include <cstdio>
#include <memory>
#include <optional>

#include "assets/catalog.h"
#include "frontend/sdl/desktop.h"
#include "frontend/sdl/end_signals.h"
#include "frontend/sdl/session.h"
#include "frontend/session/command_line.h"
#include "frontend/session/file_run.h"
#include "i18n/builtin.h"

int main(int argc, char** argv) {
  // Before anything else: a terminal closed while the game starts ends it
  // as cleanly as one closed later.
  desktop::end_signals::catch_from_now();
  session::Options options;
  if (const std::optional<int> status = session::read_command_line(argc, argv, options)) return *status;
  // A record or a replay may wait for its FIFO's other end before the window
  // opens: the signals are taken from then on, so that wait ends with them.
  if (!options.record.empty() || !options.replay.empty()) desktop::end_signals::take_from_now();
  // Whatever escapes the game (running out of memory) ends it with one line
  // and status 1, not an abort.
  try {
    // SDL and the window, opened once the game is made, closed after its last words.
    std::unique_ptr<desktop::Session> sdl;
    std::unique_ptr<desktop::Desktop> window;
    return session::run_with_files(options, i18n::builtin_catalogues(), [&](std::string& error) -> frontend::Backend* {
      sdl = desktop::Session::open(assets::all(), error);
      if (sdl) {
        window = std::make_unique<desktop::Desktop>(sdl->window(), sdl->pictures(), sdl->fonts(), &sdl->speakers());
      }
      return window.get();
    }, desktop::end_signals::ended_fd());
  } catch (const std::exception& e) {
    std::fprintf(stderr, "orbovarn: %s\n", e.what());
  } catch (...) {
    std::fprintf(stderr, "orbovarn: unknown failure\n");
  }
  return 1;
}
