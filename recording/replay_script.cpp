// Reading a record into timed lines, and running them one by one as the game's time reaches them.
#include "recording/replay_script.h"

#include <charconv>
#include <string>

namespace recording {
namespace {

// Turns a record's text into commands stamped with game time, then runs them one per call and
// checks their answers. read() builds the whole list or refuses it, next_at() gives the time of
// the line due next, or -1 once none remain, and run_next() consumes that line. Commands write to
// two string streams that run_next() empties first, so their content belongs to the current line
// alone. A failed command ends the replay, while a wrong answer only adds a fault.
std::string_view first_word(std::string_view line) {
  const std::size_t start = line.find_first_not_of(" \t");
  if (start == std::string_view::npos) return {};
  const std::size_t end = line.find_first_of(" \t", start);
  return line.substr(start, end == std::string_view::npos ? std::string_view::npos : end - start);
}

bool known_command(std::string_view word) {
  // "wait" is missing here because read() handles it before asking; a command not listed gets the
  // whole record refused.
  for (std::string_view known : {"key", "click", "menu", "hover", "get", "set", "screen", "order", "message", "ok",
                                 "close"}) {
    if (word == known) return true;
  }
  return false;
}

// The simulator's longest wait.
constexpr std::int64_t kLongestWaitMs = 60 * 60 * 1000;

}  // namespace

ReplayScript::ReplayScript(Game& game)
    : game_(game), commands_(game, answers_, errors_, [](std::int64_t) {}) {}

std::unique_ptr<ReplayScript> ReplayScript::read(std::string_view text, Game& game, std::string& error) {
  std::unique_ptr<ReplayScript> script(new ReplayScript(game));
  std::int64_t at = 0;
  int number = 0;
  while (!text.empty()) {
    const std::size_t end = text.find('\n');
    std::string_view line = text.substr(0, end);
    // A last line without a newline must take text.size(): npos + 1 wraps to 0, which would remove
    // nothing and loop forever.
    text.remove_prefix(end == std::string_view::npos ? text.size() : end + 1);
    ++number;
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    // Tested before the '#' check below, which would skip answers as comments. The mark must stand
    // at the start of the line; an indented one is skipped.
    if (line.starts_with("#> ") || line == "#>") {
      if (script->lines_.empty()) {
        error = "line " + std::to_string(number) + ": an answer before any command";
        return nullptr;
      }
      script->lines_.back().expected.emplace_back(line.size() > 3 ? line.substr(3) : std::string_view{});
      continue;
    }
    const std::string_view word = first_word(line);
    if (word.empty() || word.front() == '#') continue;
    if (word == "wait") {
      const std::string_view rest = line.substr(line.find("wait") + 4);
      const std::size_t digits = rest.find_first_not_of(" \t");
      std::int64_t ms = -1;
      const std::string_view number_text = digits == std::string_view::npos ? std::string_view{} : rest.substr(digits);
      const auto [ptr, ec] = std::from_chars(number_text.data(), number_text.data() + number_text.size(), ms);
      // The number must reach the end of the line, so "wait 500 " with a trailing blank is
      // refused, as is a bare "wait".
      if (ec != std::errc{} || ptr != number_text.data() + number_text.size() || ms < 0 || ms > kLongestWaitMs) {
        error = "line " + std::to_string(number) + ": not a wait of 0 to 3600000 ms";
        return nullptr;
      }
      // Waits add up: after "wait 500" and "wait 200" the next command is stamped 700.
      at += ms;
      continue;
    }
    if (!known_command(word)) {
      error = "line " + std::to_string(number) + ": unknown command \"" + std::string(word.substr(0, 40)) + "\"";
      return nullptr;
    }
    script->lines_.push_back({number, at, std::string(line), {}});
  }
  return script;
}

std::int64_t ReplayScript::next_at() const { return next_ < lines_.size() ? lines_[next_].at : -1; }

void ReplayScript::run_next() {
  if (next_ >= lines_.size()) return;
  const Line& line = lines_[next_++];
  answers_.str("");
  errors_.str("");
  commands_.execute(line.text);
  const std::string where = "line " + std::to_string(line.number) + ": ";
  if (!errors_.str().empty()) {
    // A line the game cannot take: the replay is not the game it recorded.
    faults_.push_back(where + commands_.last_error());
    stopped_ = true;
    // Moving past the end makes next_at() return -1 and further calls do nothing.
    next_ = lines_.size();
    game_.ui.close_window();
    return;
  }
  std::istringstream given(answers_.str());
  std::size_t i = 0;
  for (std::string answer; std::getline(given, answer); ++i) {
    const std::string expected = i < line.expected.size() ? line.expected[i] : std::string("(nothing)");
    if (answer != expected) {
      faults_.push_back(where + "the game answers \"" + answer + "\" where the record says \"" + expected + "\"");
      // Only the first differing answer is reported, so a line adds at most one fault.
      return;
    }
  }
  // Reached only when every answer given matched; with two answers given and three expected, i is
  // 2 and names the third.
  if (i < line.expected.size()) faults_.push_back(where + "the game answers nothing where the record says \"" +
                                                  line.expected[i] + "\"");
}

}  // namespace recording
