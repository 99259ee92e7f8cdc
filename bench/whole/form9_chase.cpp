// The desktop game started straight into the slimes' arena with a hero who cannot fall and does no harm,
// so the four slimes chase and strike him for as long as the benchmark watches, with the feedback of
// every blow drawn as in the game.
#include <cstdio>
#include <string>

#include "assets/catalog.h"
#include "../scenes.h"
#include "facts/game_facts.h"
#include "frontend/cues.h"
#include "frontend/feedback.h"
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
  Game game(platform);
  const frontend::GameFacts facts = facts::of(game);
  frontend::CueSource cues(platform, facts);
  frontend::Feedback feedback(facts, {});
  cues.add_listener(&feedback);
  loop.set_feedback(&cues, &feedback);
  if (!bench::enter_slime_arena(game, platform, true)) {
    std::fprintf(stderr, "orbovarn_chase: the walk did not reach the slimes' arena\n");
    return 1;
  }
  loop.run();
  return 0;
}
