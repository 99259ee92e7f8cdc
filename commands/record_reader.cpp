// Reading a record into the lines to run, each at its game time, with the answers it says they gave.
#include <string>

#include "commands/command_table.h"
#include "commands/limits.h"
#include "commands/record.h"
#include "commands/words.h"
#include "values/value_text.h"

namespace commands {

std::optional<std::vector<RecordLine>> read_record(std::string_view text, std::string& error) {
  std::vector<RecordLine> lines;
  std::int64_t at = 0;
  int number = 0;
  const auto refuse = [&](const std::string& why) {
    error = "line " + std::to_string(number) + ": " + why;
    return std::nullopt;
  };
  while (!text.empty()) {
    const std::size_t end = text.find('\n');
    std::string_view line = text.substr(0, end);
    text.remove_prefix(end == std::string_view::npos ? text.size() : end + 1);
    ++number;
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    if (line.starts_with("#> ") || line == "#>") {
      if (lines.empty()) return refuse("an answer before any command");
      lines.back().expected.emplace_back(line.size() > 3 ? line.substr(3) : std::string_view{});
      continue;
    }
    const std::vector<std::string_view> words = split_words(line);
    if (words.empty() || words[0].front() == '#') continue;
    if (words[0] == "wait") {
      // The game's own loop lets a wait pass: it only moves the next line's time on.
      const auto ms = words.size() == 2 ? values::parse_number<std::int64_t>(words[1]) : std::nullopt;
      if (!ms || *ms < 0 || *ms > kLongestWaitMs) {
        return refuse("not a wait of 0 to " + std::to_string(kLongestWaitMs) + " ms");
      }
      at += *ms;
      continue;
    }
    if (!find_command(words[0])) return refuse("unknown command \"" + std::string(words[0].substr(0, 40)) + "\"");
    lines.push_back({number, at, std::string(line), {}});
  }
  return lines;
}

}  // namespace commands
