// orbovarn in the browser: the thirteen screens on a canvas, or, for tests, driven by simulator commands.
#include <emscripten.h>

#include <cstdio>

#include "assets/catalog.h"
#include "frontend/game_loop.h"
#include "frontend/web/browser_backend.h"
#include "frontend/web/command_entry.h"
#include "frontend/web/page.h"
#include "screens/game.h"
#include "ui/clock.h"
#include "ui/platform.h"

extern "C" {
int web_command_entry();
void web_ended();
}

int main() {
  web::Page page;
  if (!page.load(assets::all())) {
    std::fprintf(stderr, "orbovarn: the pictures and fonts could not all be loaded\n");
    return 1;
  }
  if (web_command_entry()) {
    const int status = web::run_commands(page);
    web_ended();
    return status;
  }
  ui::VirtualClock clock;  // the game's time, which the loop moves
  ui::Platform platform(clock, assets::find);
  web::BrowserBackend browser(page);
  frontend::GameLoop loop(browser, platform, clock);
  platform.set_modal_host(&loop);
  Game game(platform);
  loop.run();
  web_ended();
  return 0;
}
