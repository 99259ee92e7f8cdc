// The simulator's interpreter fed line by line from the page, drawing the state each line leaves.
#include "frontend/web/command_entry.h"

#include <cstdlib>
#include <iostream>
#include <sstream>
#include <string>

#include "facts/game_facts.h"
#include "frontend/cues.h"
#include "frontend/feedback.h"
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

// Shows the state the last line left, its sprites walking or falling as the
// game's clock says, with the feedback as the desktop's frames for the same
// lines draw it, and hands its answers to the page.
void report(Page& page, ui::Platform& platform, frontend::Motion& motion, frontend::CueSource& cues,
            frontend::Feedback& feedback, std::ostringstream& answers) {
  const frontend::Viewport view(page.output_width(), page.output_height());
  const ui::Screen* screen = platform.active();
  page.set_title(screen ? screen->caption() : "orbovarn");
  motion.observe(screen, platform.clock().now_ms());
  cues.observe();
  feedback.update(platform.clock().now_ms());
  frontend::Overlay overlay;
  overlay.sprites = &motion;
  overlay.feedback = &feedback;
  page.present(frontend::build_frame(platform, overlay, view, page));
  const std::string text = answers.str();
  answers.str("");
  web_answer(text.data(), static_cast<int>(text.size()));
}

}  // namespace

int run_commands(Page& page, frontend::Motion& motion) {
  std::ostringstream answers;
  commands::Interpreter* running = nullptr;
  frontend::CueSource* cues = nullptr;
  frontend::Feedback* feedback = nullptr;
  // Before each line the last one's answers and frame go to the page; then
  // the page sleeps until the next line comes.
  const auto next_line = [&] {
    report(page, running->game().ui, motion, *cues, *feedback, answers);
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
  const frontend::GameFacts facts = facts::of(interpreter.game());
  frontend::CueSource cue_source(interpreter.game().ui, facts);
  frontend::Feedback shown(facts, {.reduced_motion = motion.reduced()});
  shown.set_motion(&motion);
  cue_source.add_listener(&shown);
  cues = &cue_source;
  feedback = &shown;
  while (!interpreter.finished()) interpreter.execute(next_line());
  report(page, interpreter.game().ui, motion, cue_source, shown, answers);  // the last line's, after the game ended
  return interpreter.failed() ? 1 : 0;
}

}  // namespace web
