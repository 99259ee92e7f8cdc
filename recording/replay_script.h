// A record played back in a running game: its lines at their game times, its answers checked on the way.
#pragma once

#include <cstdint>
#include <memory>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "frontend/game_loop.h"
#include "screens/game.h"
#include "tools/sim/commands.h"

namespace recording {

// Every line of a record but `wait` runs as the simulator runs it, at the
// game time the waits before it add up to; `wait` itself only moves that
// time on, and the game's own loop lets it pass. A query's answers are
// compared with the "#> " lines after it.
class ReplayScript final : public frontend::ScriptedInput {
 public:
  // Reads a record. A line that is no simulator command, or a wait that is
  // no time, is refused before anything plays: `error` says which line.
  static std::unique_ptr<ReplayScript> read(std::string_view text, Game& game, std::string& error);

  std::int64_t next_at() const override;
  void run_next() override;

  // A line that failed (the replay then stopped and the game ended), or
  // answered otherwise than the record says; one line each, "line N: ...".
  const std::vector<std::string>& faults() const { return faults_; }
  // The replay stopped at a line that failed.
  bool stopped() const { return stopped_; }

 private:
  struct Line {
    int number = 0;
    std::int64_t at = 0;
    std::string text;
    std::vector<std::string> expected;  // its "#> " answers
  };
  explicit ReplayScript(Game& game);

  Game& game_;
  std::vector<Line> lines_;
  std::size_t next_ = 0;
  std::ostringstream answers_, errors_;
  sim::Commands commands_;
  std::vector<std::string> faults_;
  bool stopped_ = false;
};

}  // namespace recording
