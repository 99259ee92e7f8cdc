// The simulator on the headless peer: its clock moves only with `wait`.
#include "commands/interpreter.h"

#include <istream>
#include <ostream>
#include <string>
#include <utility>

namespace commands {

Interpreter::Interpreter(std::ostream& out, std::ostream& err, MoreInput more_input, i18n::Catalogues catalogues)
    : more_input_(std::move(more_input)),
      catalogues_(std::move(catalogues)),
      runner_(peer_.game, out, err, [this](std::int64_t ms) { peer_.wait(ms); }) {
  peer_.ui.set_modal_host(this);
  peer_.ui.set_catalogues(&catalogues_);
}

void Interpreter::run_message_loop() {
  std::string line;
  while (peer_.ui.message_open() && !finished()) {
    if (more_input_ && more_input_(line)) {
      execute(line);
    } else {
      peer_.ui.close_window();  // the input ended inside the box: the run ends
    }
  }
}

int run(std::istream& in, std::ostream& out, std::ostream& err, i18n::Catalogues catalogues) {
  // Once an answer cannot be written (a full disk, a closed file) the rest
  // would be lost as well: nothing more is read.
  auto next_line = [&in, &out](std::string& line) { return out && static_cast<bool>(std::getline(in, line)); };
  Interpreter interpreter(out, err, next_line, std::move(catalogues));
  std::string line;
  while (!interpreter.finished() && next_line(line)) interpreter.execute(line);
  out.flush();
  if (!out) {
    err << "error: cannot write the output\n";
    return 1;
  }
  // A failed read (an input error, a line too long to hold) is not the end
  // of the input: what follows it would be lost without a word.
  if (in.bad()) {
    err << "error: cannot read the input\n";
    return 1;
  }
  return interpreter.failed() ? 1 : 0;
}

}  // namespace commands
