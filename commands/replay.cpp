// Running a record's lines one by one and comparing what the game answers with what the record says.
#include "commands/replay.h"

#include <utility>

namespace commands {

Replay::Replay(Game& game, std::vector<RecordLine> lines)
    : game_(game), lines_(std::move(lines)), runner_(game, answers_, errors_, [](std::int64_t) {}) {}

std::unique_ptr<Replay> Replay::read(std::string_view text, Game& game, std::string& error) {
  std::optional<std::vector<RecordLine>> lines = read_record(text, error);
  if (!lines) return nullptr;
  return std::unique_ptr<Replay>(new Replay(game, std::move(*lines)));
}

std::int64_t Replay::next_at() const { return next_ < lines_.size() ? lines_[next_].at : -1; }

void Replay::run_next() {
  if (next_ >= lines_.size()) return;
  const RecordLine& line = lines_[next_++];
  answers_.str("");
  errors_.str("");
  runner_.execute(line.text);
  const std::string where = "line " + std::to_string(line.number) + ": ";
  if (!errors_.str().empty()) {
    // A line the game cannot take: the replay is not the game it recorded.
    faults_.push_back(where + runner_.last_error());
    stopped_ = true;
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
      return;
    }
  }
  if (i < line.expected.size()) {
    faults_.push_back(where + "the game answers nothing where the record says \"" + line.expected[i] + "\"");
  }
}

}  // namespace commands
