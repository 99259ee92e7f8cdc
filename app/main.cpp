// orbovarn: creates the thirteen screens and plays them in a desktop window until the game ends.
#include <cstdio>
#include <string>

#include "assets/catalog.h"
#include "screens/game.h"
#include "ui/clock.h"
#include "ui/platform.h"
#include "frontend/sdl/desktop.h"
#include "frontend/sdl/session.h"

int main() {
  std::string error;
  auto session = desktop::Session::open(assets::all(), error);
  if (!session) {
    std::fprintf(stderr, "orbovarn: %s\n", error.c_str());
    return 1;
  }
  ui::SteadyClock clock;
  ui::Platform platform(clock, assets::find);
  desktop::Desktop desk(session->window(), session->pictures(), session->fonts(), platform);
  platform.set_modal_host(&desk);
  Game game(platform);
  desk.run();
  return 0;
}
