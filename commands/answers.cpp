// Comparing answers one by one, each difference said with the record's and the game's text quoted safely.
#include "commands/answers.h"

#include "commands/words.h"

namespace commands {

void AnswerCheck::start(std::string_view printed) {
  given_.clear();
  next_ = 0;
  differed_ = false;
  while (!printed.empty()) {
    const std::size_t end = printed.find('\n');
    given_.emplace_back(printed.substr(0, end));
    printed.remove_prefix(end == std::string_view::npos ? printed.size() : end + 1);
  }
}

std::string AnswerCheck::expect(std::string_view recorded) {
  if (differed_) return {};
  const std::size_t i = next_++;
  if (i >= given_.size()) {
    differed_ = true;
    return "the game answers nothing where the record says \"" + quoted(recorded) + "\"";
  }
  if (given_[i] != recorded) {
    differed_ = true;
    return "the game answers \"" + quoted(given_[i]) + "\" where the record says \"" + quoted(recorded) + "\"";
  }
  return {};
}

std::string AnswerCheck::end() {
  if (differed_ || next_ >= given_.size()) return {};
  differed_ = true;
  return "the game answers \"" + quoted(given_[next_]) + "\" where the record says \"(nothing)\"";
}

}  // namespace commands
