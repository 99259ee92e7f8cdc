// The simulator fed line by line from the page, drawing the state each line leaves.
#include "frontend/web/command_entry.h"

#include <cstdlib>
#include <cstring>
#include <iostream>
#include <istream>
#include <sstream>
#include <string>

#include "frontend/frame.h"
#include "frontend/viewport.h"
#include "frontend/web/line_feed.h"
#include "tools/sim/simulator.h"

extern "C" {
char* web_next_line();
void web_answer(const char* text, int length);
}

namespace web {
namespace {

// Shows the state the last line left and hands its answers to the page.
void report(Page& page, const ui::Platform& platform, std::ostringstream& answers) {
  const frontend::Viewport view(page.output_width(), page.output_height());
  const ui::Screen* screen = platform.active();
  page.set_title(screen ? screen->caption() : "orbovarn");
  page.present(frontend::build_frame(platform, frontend::Overlay{}, view, page), true);
  const std::string text = answers.str();
  answers.str("");
  web_answer(text.data(), static_cast<int>(text.size()));
}

}  // namespace

int run_commands(Page& page) {
  std::ostringstream answers;
  sim::Simulator* running = nullptr;
  // Each time the simulator wants a line, the last line's answers and frame
  // go to the page first; then the loop sleeps until the page sends the next.
  LineFeed lines([&]() -> std::optional<std::string> {
    if (running) report(page, running->game().ui, answers);
    char* line = web_next_line();
    std::string text(line);
    std::free(line);
    return text;
  });
  std::istream in(&lines);
  sim::Simulator simulator(in, answers, std::cerr);
  running = &simulator;
  const int status = simulator.run();
  report(page, simulator.game().ui, answers);  // the last line's, after the run ended
  return status;
}

}  // namespace web
