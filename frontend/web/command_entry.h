// The page's test entry: the simulator's command lines from the page's script, a frame after each.
#pragma once

#include "frontend/motion.h"
#include "frontend/web/page.h"

namespace web {

// Runs the simulator on its virtual clock, reading each line from the page
// (Module.command) and answering with what the line printed; after every
// line the canvas shows the state it reached, its sprites followed by
// `motion`. Returns the simulator's status.
int run_commands(Page& page, frontend::Motion& motion);

}  // namespace web
