// The simulator on the headless peer: its clock moves only with `wait`.
#include "commands/interpreter.h"

#include <istream>
#include <ostream>
#include <string>
#include <utility>

#include "saves/game_state.h"

namespace commands {

Interpreter::Interpreter(std::ostream& out, std::ostream& err, MoreInput more_input, i18n::Catalogues catalogues)
    : more_input_(std::move(more_input)),
      catalogues_(std::move(catalogues)),
      peer_(std::make_unique<headless::Peer>()),
      runner_(
          peer_->game, out, err, [this](std::int64_t ms) { peer_->wait(ms); },
          [this](const saves::Contents& saved) { return restart(saved); }) {
  peer_->ui.set_modal_host(this);
  peer_->ui.set_catalogues(&catalogues_);
}

std::string Interpreter::restart(const saves::Contents& saved) {
  // The box's handler waits on the stack inside the game that would go.
  if (peer_->ui.message_open()) return "cannot replace a game whose message box is open";
  auto fresh = std::make_unique<headless::Peer>();
  // The language is the run's, as a player's is theirs: the saved game speaks it too.
  fresh->ui.set_catalogues(&catalogues_);
  fresh->ui.set_texts(peer_->ui.texts());
  if (std::string why = saves::restore(saved, fresh->game); !why.empty()) return why;
  fresh->ui.set_modal_host(this);
  peer_ = std::move(fresh);
  runner_.set_game(peer_->game);
  return {};
}

void Interpreter::run_message_loop() {
  std::string line;
  // The game whose box this is: no line may replace it while the box is open.
  headless::Peer& peer = *peer_;
  while (peer.ui.message_open() && !finished()) {
    if (more_input_ && more_input_(line)) {
      execute(line);
    } else {
      peer.ui.close_window();  // the input ended inside the box: the run ends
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
