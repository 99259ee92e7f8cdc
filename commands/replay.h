// A record played back in a running game: its lines run as their game times come, its answers checked on the way.
#pragma once

#include <cstdint>
#include <memory>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "commands/record.h"
#include "commands/runner.h"
#include "screens/game.h"

namespace commands {

// Every line of a record but `wait` runs as the simulator runs it, at the
// game time the waits before it add up to; `wait` itself only moves that
// time on, and whoever moves the game's clock lets it pass. A query's
// answers are compared with the "#> " lines after it.
class Replay {
 public:
  // Reads a record (read_record): nullptr, and `error`, when it is refused.
  // A record made in a continued game begins with a `resume` line: `game`,
  // which is fresh then, is read from it at once, and the record's times
  // count from the moment it was saved at.
  static std::unique_ptr<Replay> read(std::string_view text, Game& game, std::string& error);

  // The game time of the next line, or -1 when none is left.
  std::int64_t next_at() const;
  // Runs the line due at next_at().
  void run_next();

  // A line that failed (the replay then stopped and the game ended), or
  // answered otherwise than the record says; one line each, "line N: ...".
  const std::vector<std::string>& faults() const { return faults_; }
  // The replay stopped at a line that failed.
  bool stopped() const { return stopped_; }

 private:
  Replay(Game& game, std::vector<RecordLine> lines);

  Game& game_;
  std::vector<RecordLine> lines_;
  std::size_t next_ = 0;
  std::int64_t start_ms_ = 0;  // the game time the record begins at
  std::ostringstream answers_, errors_;
  Runner runner_;
  std::vector<std::string> faults_;
  bool stopped_ = false;
};

}  // namespace commands
