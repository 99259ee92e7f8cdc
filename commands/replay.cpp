// Running a record's lines one by one as they are read, and comparing what the game answers with what the record says.
#include "commands/replay.h"

#include <utility>

#include "commands/words.h"
#include "saves/game_state.h"

namespace commands {
namespace {

// The lines a record may begin with before its first input: its language and its saved game.
bool starts_the_game(std::string_view line) {
  const std::vector<std::string_view> words = split_words(line);
  return !words.empty() && (words.front() == "lang" || words.front() == "resume");
}

}  // namespace

Replay::Replay(Game& game, RecordReader& reader)
    : game_(game),
      reader_(reader),
      runner_(game, answers_, errors_, [](std::int64_t) {}, [this](const saves::Contents& saved) {
        if (!at_start_) return std::string("a saved game is resumed only at a record's start");
        // Into the game as it stands, fresh: checked first in one of its own, so a bad one changes nothing.
        if (std::string why = saves::check(saved); !why.empty()) return why;
        return saves::restore(saved, game_);
      }) {
  read_on();
  // Before the game is played, so its clock goes on from the saved moment.
  while (!stopped_ && next_ && next_->at == 0 && starts_the_game(next_->text)) run_next();
  settle();
  at_start_ = false;
  start_ms_ = game_.ui.clock().now_ms();
}

void Replay::fault(std::string text) {
  ++fault_count_;
  if (faults_.size() < kKeptFaults) faults_.push_back(std::move(text));
}

void Replay::stop(std::string why) {
  fault(std::move(why));
  stopped_ = true;
  next_.reset();
}

void Replay::read_on() {
  for (;;) {
    RecordItem item = reader_.next();
    switch (item.kind) {
      case RecordItem::Kind::Answer:
        if (std::string differs = check_.expect(item.text); !differs.empty()) {
          fault("line " + std::to_string(running_line_) + ": " + differs);
        }
        continue;
      case RecordItem::Kind::Command:
      case RecordItem::Kind::End:
      case RecordItem::Kind::Refused:
        break;
    }
    if (running_line_ > 0) {
      if (std::string differs = check_.end(); !differs.empty()) {
        fault("line " + std::to_string(running_line_) + ": " + differs);
      }
    }
    if (item.kind == RecordItem::Kind::Command) {
      next_ = std::move(item);
    } else if (item.kind == RecordItem::Kind::Refused) {
      stop(std::move(item.text));
    } else {
      next_.reset();
    }
    return;
  }
}

std::int64_t Replay::next_at() {
  settle();
  return next_ ? start_ms_ + next_->at : -1;
}

void Replay::settle() {
  if (!unsettled_) return;
  unsettled_ = false;
  if (!errors_.str().empty()) {
    // A line the game cannot take: the replay is not the game it recorded.
    stop("line " + std::to_string(running_line_) + ": " + runner_.last_error());
  } else {
    check_.start(answers_.str());
    read_on();
  }
  // A record that cannot go on has nothing more to show either.
  if (stopped_) game_.ui.close_window();
}

void Replay::run_next() {
  settle();
  if (!next_) return;
  const RecordItem line = std::move(*next_);
  next_.reset();
  answers_.str("");
  errors_.str("");
  running_line_ = line.line;
  unsettled_ = true;
  // A line that opens a message box asks for the next one from inside it,
  // before this returns: by then it has printed all it answers.
  runner_.execute(line.text);
  settle();
}

}  // namespace commands
