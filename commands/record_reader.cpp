// Reading a record line by line into the commands to run, each at its game time, and the answers it says they gave.
#include <string>
#include <vector>

#include "commands/command_table.h"
#include "commands/limits.h"
#include "commands/record.h"
#include "commands/words.h"
#include "values/value_text.h"

namespace commands {

// The view returned points into `line`, so it is good only while those bytes are. A "#>x" without
// the space is no answer, and next() then passes it over as a comment.
std::optional<std::string_view> answer_in(std::string_view line) {
  if (line == "#>") return std::string_view{};
  if (line.starts_with("#> ")) return line.substr(3);
  return std::nullopt;
}

RecordReader::RecordReader(std::streambuf& bytes, std::int64_t lines_before)
    : lines_(bytes), number_(lines_before) {}

// The refusal stays in over_, so a later next() gives it again without reading on. number_ must
// already count the refused line, which is why the too long and failed cases in next() raise it
// before they call this.
RecordItem RecordReader::refuse(const std::string& why) {
  over_ = RecordItem{RecordItem::Kind::Refused, number_, at_, "line " + std::to_string(number_) + ": " + why};
  return *over_;
}

RecordItem RecordReader::next() {
  if (over_) return *over_;
  std::string line;
  for (;;) {
    switch (lines_.next(line)) {
      case LineReader::Got::Line: break;
      case LineReader::Got::End:
        over_ = RecordItem{RecordItem::Kind::End, number_, at_, {}};
        return *over_;
      case LineReader::Got::TooLong:
        ++number_;
        return refuse("longer than " + std::to_string(kLongestLineBytes) + " bytes");
      case LineReader::Got::Failed:
        ++number_;
        return refuse("cannot be read: " + quoted(lines_.reason()));
    }
    ++number_;
    std::string_view text = line;
    if (!text.empty() && text.back() == '\r') text.remove_suffix(1);
    // Answers are looked for before the '#' test below, which would drop them as comments.
    if (const std::optional<std::string_view> answer = answer_in(text)) {
      if (!commanded_) return refuse("an answer before any command");
      return {RecordItem::Kind::Answer, number_, at_, std::string(*answer)};
    }
    const std::vector<std::string_view> words = split_words(text);
    if (words.empty() || words[0].front() == '#') continue;
    if (words[0] == "wait") {
      // The game's own loop lets a wait pass: it only moves the next line's time on.
      const auto ms = words.size() == 2 ? values::parse_number<std::int64_t>(words[1]) : std::nullopt;
      if (!ms || *ms < 0 || *ms > kLongestWaitMs) {
        return refuse("not a wait of 0 to " + std::to_string(kLongestWaitMs) + " ms");
      }
      // Waits add up over the whole record: after "wait 3600000" and "wait 500" the next command
      // is due at 3600500.
      at_ += *ms;
      continue;
    }
    // Only the command's name is checked here. Its arguments are judged when the line is run, so a
    // record that first_refusal() passes can still fail in play.
    if (!find_command(words[0])) return refuse("unknown command \"" + quoted(words[0]) + "\"");
    commanded_ = true;
    return {RecordItem::Kind::Command, number_, at_, std::string(text)};
  }
}

// This uses up the bytes as far as it reads: to play the record afterwards, they are needed from
// the start again.
std::optional<std::string> first_refusal(std::streambuf& bytes) {
  RecordReader reader(bytes);
  for (;;) {
    RecordItem item = reader.next();
    if (item.kind == RecordItem::Kind::End) return std::nullopt;
    if (item.kind == RecordItem::Kind::Refused) return std::move(item.text);
  }
}

}  // namespace commands
