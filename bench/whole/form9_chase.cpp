// The desktop game started straight into the slimes' arena with a hero who cannot fall and does no harm,
// so the four slimes chase and strike him for as long as the benchmark watches.
#include <cstdio>
#include <string>

#include "assets/catalog.h"
#include "assets/motion_frames.h"
#include "../scenes.h"
#include "screens/game.h"
#include "ui/clock.h"
#include "ui/platform.h"
#include "frontend/game_loop.h"
#include "frontend/sdl/desktop.h"
#include "frontend/sdl/session.h"

int main() {
  std::string error;
  auto session = desktop::Session::open(assets::all(), error);
  if (!session) {
    std::fprintf(stderr, "orbovarn_chase: %s\n", error.c_str());
    return 1;
  }
  ui::VirtualClock clock;
  ui::Platform platform(clock, assets::find);
  desktop::Desktop desk(session->window(), session->pictures(), session->fonts());
  frontend::GameLoop loop(desk, platform, clock);
  platform.set_modal_host(&loop);
  // The slimes walk as they do in the game.
  frontend::Motion motion(frontend::MotionFrames(assets::motion_frames()), false);
  loop.set_motion(&motion);
  Game game(platform);
  if (!bench::enter_slime_arena(game, platform, true)) {
    std::fprintf(stderr, "orbovarn_chase: the walk did not reach the slimes' arena\n");
    return 1;
  }
  loop.run();
  return 0;
}
