// orbovarn: creates the thirteen screens and plays them in a desktop window until the game ends.
#include <cstdio>
#include <exception>
#include <string>

#include "assets/catalog.h"
#include "screens/game.h"
#include "ui/clock.h"
#include "ui/platform.h"
#include "frontend/sdl/desktop.h"
#include "frontend/sdl/session.h"

namespace {

int play() {
  ui::SteadyClock clock;
  ui::Platform platform(clock, assets::find);
  Game game(platform);
  std::string error;
  auto session = desktop::Session::open(assets::all(), error);
  if (!session) {
    std::fprintf(stderr, "orbovarn: %s\n", error.c_str());
    return 1;
  }
  desktop::Desktop desk(session->window(), session->pictures(), session->fonts(), platform);
  platform.set_modal_host(&desk);
  desk.run();
  return 0;
}

}  // namespace

int main() {
  // Whatever escapes the game (running out of memory) ends it with one line
  // and status 1, not an abort.
  try {
    return play();
  } catch (const std::exception& e) {
    std::fprintf(stderr, "orbovarn: %s\n", e.what());
  } catch (...) {
    std::fprintf(stderr, "orbovarn: unknown failure\n");
  }
  return 1;
}
