// A record played back in a running game: its lines read and run as their game times come, its answers checked on the way.
#pragma once

#include <cstdint>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "commands/answers.h"
#include "commands/record.h"
#include "commands/runner.h"
#include "screens/game.h"

namespace commands {

// Every line of a record but `wait` runs as the simulator runs it, at the
// game time the waits before it add up to; `wait` itself only moves that
// time on, and whoever moves the game's clock lets it pass. A query's
// answers are compared with the "#> " lines after it. The record is read a
// line at a time as it plays, so a replay holds one line and the game.
class Replay {
 public:
  // Reads the record's first command from `reader` at once; a record
  // refused there is stopped() before anything plays. A record made in a
  // continued game begins with a `resume` line (after its `lang`, if any):
  // `game`, fresh then, is read from it at once, and the record's times count
  // from the moment it was saved at.
  Replay(Game& game, RecordReader& reader);

  // The game time of the next line, or -1 when none is left; the line run
  // before has its answers compared first, and the record is read on.
  std::int64_t next_at();
  // Runs the line due at next_at(), checks its answers and reads on to the
  // next command.
  void run_next();

  // The first lines that failed (the replay then stopped and the game
  // ended), were refused, or answered otherwise than the record says; one
  // line each, "line N: ...", at most kKeptFaults of them.
  const std::vector<std::string>& faults() const { return faults_; }
  // How many there were, those not kept too.
  std::int64_t fault_count() const { return fault_count_; }
  // The replay stopped at a line that failed or was refused.
  bool stopped() const { return stopped_; }

  // A record that goes another way at every line says so at each: the
  // first few say where.
  static constexpr std::size_t kKeptFaults = 16;

 private:
  void fault(std::string text);
  // Reads up to the next command, comparing the answers on the way.
  void read_on();
  void stop(std::string why);
  // Once the line run last has printed its answers: compares them, reads on.
  void settle();

  Game& game_;
  RecordReader& reader_;
  std::optional<RecordItem> next_;
  std::int64_t running_line_ = 0;  // the line whose answers are being compared
  std::int64_t start_ms_ = 0;      // the game time the record begins at
  bool at_start_ = true;           // only the record's language and saved game have run
  std::ostringstream answers_, errors_;
  Runner runner_;
  AnswerCheck check_;
  std::vector<std::string> faults_;
  std::int64_t fault_count_ = 0;
  bool stopped_ = false;
  bool unsettled_ = false;  // the line run last is not yet compared
};

}  // namespace commands
