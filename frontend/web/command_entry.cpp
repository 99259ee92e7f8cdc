// The simulator's interpreter fed line by line from the page, drawing the state each line leaves.
#include "frontend/web/command_entry.h"

#include <cstdlib>
#include <iostream>
#include <sstream>
#include <string>

#include "frontend/frame.h"
#include "frontend/viewport.h"
#include "frontend/web/page_texts.h"
#include "commands/interpreter.h"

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
  page.present(frontend::build_frame(platform, frontend::Overlay{}, view, page));
  const std::string text = answers.str();
  answers.str("");
  web_answer(text.data(), static_cast<int>(text.size()));
}

}  // namespace

int run_commands(Page& page) {
  std::ostringstream answers;
  commands::Interpreter* running = nullptr;
  // Before each line the last one's answers and frame go to the page; then
  // the page sleeps until the next line comes.
  const auto next_line = [&] {
    report(page, running->game().ui, answers);
    char* line = web_next_line();
    std::string text(line);
    std::free(line);
    return text;
  };
  // As the simulator: the game's own language until a `lang` line, the site's catalogues for it.
  commands::Interpreter interpreter(
      answers, std::cerr,
      [&](std::string& line) {
        line = next_line();
        return true;
      },
      site_catalogues());
  running = &interpreter;
  while (!interpreter.finished()) interpreter.execute(next_line());
  report(page, interpreter.game().ui, answers);  // the last line's, after the game ended
  return interpreter.failed() ? 1 : 0;
}

}  // namespace web
