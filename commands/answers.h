// What a line answered held against the "#> " lines a record gives after it, one at a time: the one comparison of a replay and of the simulator's check.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace commands {

class AnswerCheck {
 public:
  // The answers the game printed for a line, one a line; the comparison
  // starts again from the first.
  void start(std::string_view printed);
  // The record's next answer for that line: empty where it is the game's, or
  // how they differ. Once one differed, the rest of the line's are not held
  // against the game.
  std::string expect(std::string_view recorded);
  // The record gives no more for the line: empty, or the game's answer it
  // left out.
  std::string end();

 private:
  std::vector<std::string> given_;
  std::size_t next_ = 0;
  bool differed_ = false;
};

}  // namespace commands
