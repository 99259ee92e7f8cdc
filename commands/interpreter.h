// The simulator's command interpreter: one line in, its answers out, on the headless peer.
#pragma once

#include <functional>
#include <iosfwd>
#include <memory>
#include <string>
#include <string_view>

#include "headless/peer.h"
#include "i18n/catalog.h"
#include "commands/runner.h"

namespace commands {

class Interpreter final : public ui::ModalHost {
 public:
  // Gives the next input line while a message box waits for `ok`; false when
  // the input has ended.
  using MoreInput = std::function<bool(std::string& line)>;

  // `lang` finds its languages among `catalogues`; without them the game
  // speaks its own alone.
  Interpreter(std::ostream& out, std::ostream& err, MoreInput more_input,
              i18n::Catalogues catalogues = i18n::Catalogues({}, nullptr));

  // Runs one line (a trailing carriage return is dropped): answers go to
  // `out`, flushed, and a failed command's reason to `err`.
  void execute(std::string_view line) { runner_.execute(line); }
  // The game has ended: nothing more is read.
  bool finished() const { return peer_->ui.quit_requested(); }
  // Some command failed.
  bool failed() const { return runner_.failed(); }
  // The reason the last failed command gave.
  const std::string& last_error() const { return runner_.last_error(); }

  // The message box's nested loop: lines go on being run until `ok`.
  void run_message_loop() override;

  // The running game: after `load` or `resume`, another than before.
  Game& game() { return peer_->game; }

 private:
  // `load` and `resume`: a fresh game with the saved one read into it takes
  // the running one's place, or nothing changes.
  std::string restart(const saves::Contents& saved);

  MoreInput more_input_;
  i18n::Catalogues catalogues_;
  std::unique_ptr<headless::Peer> peer_;
  Runner runner_;
};

// Runs the lines of `in` until it ends or the game ends. Returns the exit
// status: 1 if any command failed.
int run(std::istream& in, std::ostream& out, std::ostream& err,
        i18n::Catalogues catalogues = i18n::Catalogues({}, nullptr));

}  // namespace commands
