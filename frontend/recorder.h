// A recording of play: everything that reached the game, as simulator commands a replay gives again in the same order.
#pragma once

#include <cstdint>
#include <functional>
#include <iosfwd>
#include <string>

#include "frontend/game_loop.h"

namespace frontend {

// Writes, as the game is played, `wait MS` for the game time since the last
// input and then the input (`key`, `click X Y`, `menu`, `ok`, `close`, and
// `hover X Y` with its hint where one appeared), so that the simulator given
// the file delivers the same ticks and the same input in the same order. The
// record ends with queries and their answers ("#> " lines) for the state the
// game was left in, so a replay checks itself.
class Recorder final : public InputLog {
 public:
  // Writes the queries with their answers for the state the game is in now.
  using Checks = std::function<void(std::ostream& out)>;

  // With `check_every_input`, the checks also go in before every input: a
  // replay then compares the whole state at each step, not only at the end.
  Recorder(std::ostream& out, Checks checks, bool check_every_input = false);

  void input(std::int64_t game_ms, const Action& action) override;
  void hint(std::int64_t game_ms, Point client, const std::string& text) override;
  void stalled(std::int64_t game_ms, std::int64_t lost_ms) override;

  // The game has ended, or the recording stops: the checks go in, before the
  // input that ended the game (after it the simulator reads nothing more).
  void finish();

  // What finish() would add if the game stopped at game time `game_ms`,
  // without stopping the record: the rest of a record taken while the game
  // goes on.
  std::string ending_at(std::int64_t game_ms) const;

  // The simulator's longest wait.
  static constexpr std::int64_t kLongestWaitMs = 60 * 60 * 1000;

 private:
  void wait_until(std::int64_t game_ms);
  // The wait lines from game time `from` to `to`.
  static void write_waits(std::ostream& out, std::int64_t from, std::int64_t to);
  void flush_held();

  std::ostream& out_;
  Checks checks_;
  bool check_every_input_;
  std::int64_t written_ms_ = 0;  // game time the record has reached
  // An input that may end the game (`ok`, `close`), held back with the
  // checks of the moment before it until something follows it.
  std::string held_line_;
  std::string held_checks_;
  bool finished_ = false;
};

}  // namespace frontend
