// Running a record's lines one by one and comparing what the game answers with what the record says.
#include "commands/replay.h"

#include <utility>

#include "commands/words.h"
#include "saves/game_state.h"

namespace commands {
namespace {

// The record's saved game goes into the game as it stands, fresh.
std::string restore_in_place(Game& game, const saves::Contents& saved) {
  if (std::string why = saves::check(saved); !why.empty()) return why;
  return saves::restore(saved, game);
}

}  // namespace

Replay::Replay(Game& game, std::vector<RecordLine> lines)
    : game_(game),
      lines_(std::move(lines)),
      runner_(game, answers_, errors_, [](std::int64_t) {},
              [](const saves::Contents&) { return std::string("a saved game is resumed only at a record's start"); }) {}

std::unique_ptr<Replay> Replay::read(std::string_view text, Game& game, std::string& error) {
  std::optional<std::vector<RecordLine>> lines = read_record(text, error);
  if (!lines) return nullptr;
  // A record of a continued game begins with its saved game, after its language if it names one: both go
  // into the game before it is played, and its clock then goes on from the saved moment.
  std::size_t first = 0;
  while (first < lines->size() && (*lines)[first].at == 0 && split_words((*lines)[first].text).front() == "lang") ++first;
  if (first < lines->size() && (*lines)[first].at == 0 && split_words((*lines)[first].text).front() == "resume") {
    std::ostringstream answers, errors;
    Runner start(game, answers, errors, [](std::int64_t) {},
                 [&game](const saves::Contents& saved) { return restore_in_place(game, saved); });
    for (std::size_t i = 0; i <= first; ++i) {
      start.execute((*lines)[i].text);
      if (start.failed()) {
        error = "line " + std::to_string((*lines)[i].number) + ": " + start.last_error();
        return nullptr;
      }
    }
    lines->erase(lines->begin(), lines->begin() + static_cast<std::ptrdiff_t>(first + 1));
  }
  std::unique_ptr<Replay> replay(new Replay(game, std::move(*lines)));
  replay->start_ms_ = game.ui.clock().now_ms();
  return replay;
}

std::int64_t Replay::next_at() const { return next_ < lines_.size() ? start_ms_ + lines_[next_].at : -1; }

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
