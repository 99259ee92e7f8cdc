// The desktop game started straight into the slimes' arena with a hero who cannot fall and does no harm,
// so the four slimes chase and strike him for as long as the benchmark watches, the feedback of every blow drawn.
#include <cstdio>
#include <string>

#include "assets/catalog.h"
#include "../scenes.h"
#include "frontend/sdl/desktop.h"
#include "frontend/sdl/session.h"
#include "frontend/session/session.h"

int main() {
  std::string error;
  auto session = desktop::Session::open(assets::all(), error);
  if (!session) {
    std::fprintf(stderr, "orbovarn_chase: %s\n", error.c_str());
    return 1;
  }
  desktop::Desktop desk(session->window(), session->pictures(), session->fonts(), &session->speakers());
  session::Session game;
  if (!bench::enter_slime_arena(game.game(), game.game().ui, true)) {
    std::fprintf(stderr, "orbovarn_chase: the walk did not reach the slimes' arena\n");
    return 1;
  }
  game.play(desk);
  return 0;
}
