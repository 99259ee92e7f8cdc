// A record: a game as it was played, written as command lines with the time between them, and read back as lines at their game times.
#pragma once

#include <cstdint>
#include <iosfwd>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "screens/game.h"

namespace commands {

// One line of a record to run: every line but `wait` runs at the game time
// the waits before it add up to, and its "#> " lines are the answers the
// record says it gave.
struct RecordLine {
  int number = 0;  // in the record, from 1
  std::int64_t at = 0;
  std::string text;
  std::vector<std::string> expected;
};

// Reads a record. A line that is no command, a wait that is no time or an
// answer before any command is refused before anything plays: none, and
// `error` says which line ("line N: ...").
std::optional<std::vector<RecordLine>> read_record(std::string_view text, std::string& error);

// The lines of the player's input, as a record and the simulator write them.
std::string key_line(int key);
std::string click_line(std::int32_t x, std::int32_t y);
std::string menu_line(std::string_view item);
inline constexpr std::string_view kOkLine = "ok", kCloseLine = "close";

// Writes a record as the game is played, line by line, each flushed, so a
// game that ends badly still leaves what was played: `wait MS` for the game
// time since the line before (split where it is longer than one wait may
// be), then the line. It ends with the checks of the state the game was left
// in (commands/checks.h), so a replay checks itself.
class RecordWriter {
 public:
  // With `check_every_input`, the checks also go in before every input: a
  // replay then compares the whole state at each step, not only at the end.
  RecordWriter(std::ostream& out, Game& game, bool check_every_input = false);

  // The game goes on from a saved one, made at game time `game_ms`: the
  // record begins with `resume_line` (a `resume` of it), before any input.
  void resumed(std::string_view resume_line, std::int64_t game_ms);

  // The player's input `line` (key_line, ...) about to reach the game at
  // game time `game_ms`. One that may end the game (`ok`, `close`) is held
  // back with the checks of the moment before it until something follows:
  // after the end the simulator reads nothing more.
  void input(std::int64_t game_ms, std::string_view line, bool may_end_game);
  // A hint appeared at the client point (x, y).
  void hint(std::int64_t game_ms, std::int32_t x, std::int32_t y, std::string_view text);
  // The game stood still for `lost_ms` of real time that was not played.
  void stalled(std::int64_t lost_ms);

  // The game has ended, or the recording stops: the checks go in.
  void finish();
  // What finish() would add if the game stopped at game time `game_ms`,
  // without stopping the record: the rest of a record taken while the game
  // goes on.
  std::string ending_at(std::int64_t game_ms) const;

 private:
  void wait_until(std::int64_t game_ms);
  void flush_held();
  // A `lang` line where the game's texts changed language since the last
  // one: a record replays in the language it was played in.
  void write_language();

  std::ostream& out_;
  Game& game_;
  bool check_every_input_;
  std::int64_t written_ms_ = 0;  // game time the record has reached
  std::string held_line_;
  std::string held_checks_;
  bool finished_ = false;
  std::string language_;  // the last the record says
};

}  // namespace commands
