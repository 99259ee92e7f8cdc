// Writing a record as the game is played.
#include <algorithm>
#include <ostream>
#include <sstream>

#include "commands/checks.h"
#include "commands/limits.h"
#include "commands/record.h"
#include "i18n/catalog.h"

namespace commands {
namespace {

// The wait lines from game time `from` to `to`.
void write_waits(std::ostream& out, std::int64_t from, std::int64_t to) {
  // From 0 to 7500000 this writes waits of 3600000, 3600000 and 300000, as the reader refuses a
  // longer one. When `to` is not past `from` it writes nothing.
  while (to > from) {
    const std::int64_t step = std::min(to - from, kLongestWaitMs);
    out << "wait " << step << '\n';
    from += step;
  }
}

}  // namespace

std::string key_line(int key) { return "key " + std::to_string(key); }
std::string click_line(std::int32_t x, std::int32_t y) {
  return "click " + std::to_string(x) + ' ' + std::to_string(y);
}
std::string menu_line(std::string_view item) { return "menu " + std::string(item); }

RecordWriter::RecordWriter(std::ostream& out, Game& game, bool check_every_input)
    : out_(out), game_(game), check_every_input_(check_every_input) {
  out_ << kRecordHeader << " Check it with  orbovarn-sim --check < FILE  (every \"#> \" line\n"
          "# must come out the same) or watch it with  orbovarn --replay FILE\n";
  // A record is taken to begin in the source language, so a `lang` line follows at once only if
  // the game already speaks another.
  language_ = i18n::kSourceLanguage;
  write_language();
  out_.flush();
}

void RecordWriter::resumed(std::string_view resume_line, std::int64_t game_ms) {
  out_ << "# the game was continued from this saved game\n" << resume_line << '\n';
  out_.flush();
  // The first wait is counted from the saved moment. Without this, the time played before the save
  // would be waited out again.
  written_ms_ = game_ms;
}

void RecordWriter::write_language() {
  const std::string& now = game_.ui.texts().language();
  if (now == language_) return;
  language_ = now;
  out_ << "lang " << now << '\n';
}

void RecordWriter::wait_until(std::int64_t game_ms) {
  write_waits(out_, written_ms_, game_ms);
  // The record's time never goes back: an earlier `game_ms` writes no wait and leaves written_ms_
  // as it is.
  written_ms_ = std::max(written_ms_, game_ms);
}

// Something has followed the held line, so it did not end the record: it goes in as a plain line,
// and its checks are dropped.
void RecordWriter::flush_held() {
  if (held_line_.empty()) return;
  out_ << held_line_;
  held_line_.clear();
  held_checks_.clear();
}

void RecordWriter::input(std::int64_t game_ms, std::string_view line, bool may_end_game) {
  if (finished_) return;
  flush_held();
  // The order matters in a replay: the waits bring the game to the input's time and the language
  // is set before the checks, which compare the state just before the input acts.
  wait_until(game_ms);
  write_language();
  if (check_every_input_) write_checks(game_, out_);
  if (may_end_game) {
    std::ostringstream checks;
    // The checks are taken now because the input may change or end the game, and ending_at() must
    // still describe the moment before it.
    write_checks(game_, checks);
    held_checks_ = checks.str();
    held_line_ = std::string(line) + '\n';
  } else {
    out_ << line << '\n';
  }
  out_.flush();
}

void RecordWriter::box_opened(std::int64_t game_ms) {
  if (finished_) return;
  flush_held();
  wait_until(game_ms);
  out_.flush();
}

void RecordWriter::hint(std::int64_t game_ms, std::int32_t x, std::int32_t y, std::string_view text) {
  if (finished_) return;
  flush_held();
  wait_until(game_ms);
  write_language();
  out_ << "hover " << x << ' ' << y << "\n#> " << text << '\n';
  out_.flush();
}

void RecordWriter::stalled(std::int64_t lost_ms) {
  if (finished_) return;
  flush_held();
  out_ << "# here the game stood still for " << lost_ms
       << " ms of real time (the program was held up); that time was not played\n";
  out_.flush();
}

std::string RecordWriter::ending_at(std::int64_t game_ms) const {
  std::ostringstream end;
  end << kClosingBlock << '\n';
  // With a line held, its checks come first and the line last, and `game_ms` plays no part.
  // Otherwise the waits, a changed language and fresh checks are written, with no member updated,
  // so the record itself can go on.
  if (!held_line_.empty()) {
    end << held_checks_ << held_line_;
  } else {
    write_waits(end, written_ms_, game_ms);
    if (game_.ui.texts().language() != language_) end << "lang " << game_.ui.texts().language() << '\n';
    write_checks(game_, end);
  }
  return end.str();
}

void RecordWriter::finish() {
  if (finished_) return;
  finished_ = true;
  // Passing written_ms_ means no wait is added here: time since the last line written is not in
  // the record.
  out_ << ending_at(written_ms_);
  out_.flush();
}

}  // namespace commands
