// A record: a game as it was played, written as command lines with the time between them, and read back line by line at their game times.
#pragma once

#include <cstdint>
#include <iosfwd>
#include <optional>
#include <streambuf>
#include <string>
#include <string_view>

#include "commands/line_reader.h"
#include "screens/game.h"

namespace commands {

// How a record begins and where its closing checks begin, as the writer
// writes them and the readers know them.
inline constexpr std::string_view kRecordHeader = "# orbovarn: a game as it was played.";
inline constexpr std::string_view kClosingBlock = "# how the game was left";

// One line of a record as it is read.
struct RecordItem {
  enum class Kind {
    Command,  // a line to run at game time `at`
    Answer,   // an answer the command before it gave ("#> " taken off)
    End,      // the record is over
    Refused,  // it cannot be played from here: `text` says why, "line N: ..."
  };
  Kind kind = Kind::End;
  std::int64_t line = 0;  // its number in the record, from 1
  std::int64_t at = 0;    // a command's game time: the waits before it, added up
  std::string text;
};

// Reads a record line by line as it is played, never holding more than a
// line (commands::LineReader): `wait` only moves the next command's time on,
// and comments and empty lines are passed over. A line that is no command, a
// wait that is no time, an answer before any command, a line too long or
// bytes that cannot be read are refused where they come.
class RecordReader {
 public:
  // `lines_before` lines were read elsewhere: the first here is the next.
  explicit RecordReader(std::streambuf& bytes, std::int64_t lines_before = 0);

  // The next line; after End or Refused, the same again.
  RecordItem next();

 private:
  RecordItem refuse(const std::string& why);

  LineReader lines_;
  std::int64_t number_;
  std::int64_t at_ = 0;
  bool commanded_ = false;
  std::optional<RecordItem> over_;
};

// The first line of a whole record that cannot be played ("line N: ..."),
// found by reading it to its end without playing; none when it can be.
std::optional<std::string> first_refusal(std::streambuf& bytes);

// The answer a "#> " line gives ("#>" alone is an empty one); none for any
// other line.
std::optional<std::string_view> answer_in(std::string_view line);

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
  // A message box opened at game time `game_ms` (a tick's handler or an
  // input opened it): the wait up to it is written now, so the simulator,
  // which plays a `wait` that a box interrupts only once the box is gone,
  // opens the box where the window did and plays the ticks inside it too.
  void box_opened(std::int64_t game_ms);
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
