// The simulator's commands on a running game: input, waits handed to whoever moves its clock, queries and their answers.
#pragma once

#include <cstdint>
#include <functional>
#include <iosfwd>
#include <string>
#include <string_view>

#include "screens/game.h"

namespace sim {

class Commands {
 public:
  // Moves the game's time on by `ms` milliseconds, delivering the ticks on the way.
  using Wait = std::function<void(std::int64_t ms)>;

  Commands(Game& game, std::ostream& out, std::ostream& err, Wait wait);

  // Runs one line (a trailing carriage return is dropped): answers go to
  // `out`, flushed, and a failed command's reason to `err` as one
  // `error: ` line. Comments and empty lines do nothing.
  void execute(std::string_view line);
  // Some command failed.
  bool failed() const { return failed_; }
  // The reason the last failed command gave.
  const std::string& last_error() const { return last_error_; }

  // The queries that tell the state the game is in: the showing screen, the
  // hero's variables, the showing screen's variables and the places of its
  // pictures, the open message box. Each is written as a line with its
  // answers as "#> " lines after it, so the block checks itself when run.
  void write_checks(std::ostream& out);

 private:
  void fail(const std::string& reason);
  void key(std::string_view code, std::string_view count);
  void get(std::string_view path);
  void set(std::string_view path, std::string_view value);
  void click(std::string_view args);

  Game& game_;
  ui::Platform& ui_;
  std::ostream& out_;
  std::ostream& err_;
  Wait wait_;
  bool failed_ = false;
  std::string last_error_;
};

}  // namespace sim
