// Running command lines on a game: each line's answers to one stream, a failed line's reason to another.
#pragma once

#include <iosfwd>
#include <string>
#include <string_view>

#include "commands/call.h"
#include "screens/game.h"

namespace commands {

class Runner {
 public:
  // `wait` moves the game's time, for whoever owns its clock; `restart`
  // puts a saved game in place of it, where that can be done.
  Runner(Game& game, std::ostream& out, std::ostream& err, Wait wait, Restart restart = {});

  // The game the lines run on from now: the one a restart put in place.
  void set_game(Game& game) { game_ = &game; }

  // Runs one line (a trailing carriage return is dropped): answers go to
  // `out`, flushed, and a failed command's reason to `err` as one
  // `error: ` line. Comments and empty lines do nothing.
  void execute(std::string_view line);
  // Some command failed.
  bool failed() const { return failed_; }
  // The reason the last failed command gave.
  const std::string& last_error() const { return last_error_; }

 private:
  void fail(const std::string& reason);

  Game* game_;
  std::ostream& out_;
  std::ostream& err_;
  Wait wait_;
  Restart restart_;
  bool failed_ = false;
  std::string last_error_;
};

}  // namespace commands
