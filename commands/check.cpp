// Feeding the interpreter a script line by line while its answers are compared with the script's own.
#include "commands/check.h"

#include <cstdint>
#include <optional>
#include <ostream>
#include <sstream>
#include <string>
#include <utility>

#include "commands/answers.h"
#include "commands/interpreter.h"
#include "commands/line_reader.h"
#include "commands/record.h"
#include "commands/words.h"

namespace commands {
namespace {

class Checker {
 public:
  Checker(std::streambuf& in, std::ostream& err) : lines_(in), err_(err) {}

  // The interpreter's next line: the last command's answers compared, then
  // the script read on to its next command. False at the end, or once the
  // check has failed.
  bool next_command(std::string& command) {
    if (failed_ || ended_) return false;
    settle();
    return !failed_ && read_on(&command);
  }

  // After the game ended: the last command's answers, and the rest of the
  // script up to anything the simulator would no longer read.
  void finish() {
    if (failed_ || ended_) return;
    settle();
    if (!failed_) read_on(nullptr);
  }

  std::int64_t checked() const { return checked_; }
  bool failed() const { return failed_; }
  // A record cut off before its closing checks (a game killed mid-way).
  bool incomplete() const { return record_ && !closing_seen_; }

  Interpreter* interpreter = nullptr;
  std::ostringstream answers, refusals;

 private:
  void fail(std::int64_t line, const std::string& why) {
    err_ << "error: line " << line << ": " << why << '\n';
    failed_ = true;
  }

  void settle() {
    if (command_line_ == 0) return;
    if (!refusals.str().empty()) {
      fail(command_line_, interpreter->last_error());
      return;
    }
    check_.start(answers.str());
    answers.str("");
  }

  bool read_on(std::string* command) {
    std::string raw;
    for (;;) {
      const LineReader::Got got = lines_.next(raw);
      if (got == LineReader::Got::End) {
        ended_ = true;
        end_answers();
        return false;
      }
      if (got == LineReader::Got::TooLong) {
        fail(number_ + 1, "longer than " + std::to_string(kLongestLineBytes) + " bytes");
        return false;
      }
      if (got == LineReader::Got::Failed) {
        err_ << "error: cannot read the input\n";
        failed_ = true;
        return false;
      }
      std::string_view line = raw;
      if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
      if (++number_ == 1 && line.starts_with(kRecordHeader)) record_ = true;
      if (line == kClosingBlock) closing_seen_ = true;
      if (const std::optional<std::string_view> answer = answer_in(line)) {
        if (command_line_ == 0) {
          fail(number_, "an answer before any command");
          return false;
        }
        ++checked_;
        if (const std::string differs = check_.expect(*answer); !differs.empty()) {
          fail(command_line_, differs);
          return false;
        }
        continue;
      }
      const std::vector<std::string_view> words = split_words(line);
      if (words.empty() || words[0].front() == '#') continue;
      if (!end_answers() || !command) return false;
      command_line_ = number_;
      *command = line;
      return true;
    }
  }

  // The last command's answers are all in the script: any the game gave beyond them differs.
  bool end_answers() {
    if (command_line_ == 0) return true;
    if (const std::string differs = check_.end(); !differs.empty()) {
      fail(command_line_, differs);
      return false;
    }
    return true;
  }

  LineReader lines_;
  std::ostream& err_;
  AnswerCheck check_;
  std::int64_t number_ = 0;        // lines read
  std::int64_t command_line_ = 0;  // the line of the command run last
  std::int64_t checked_ = 0;
  bool record_ = false, closing_seen_ = false;
  bool failed_ = false, ended_ = false;
};

}  // namespace

int check(std::streambuf& in, std::ostream& out, std::ostream& err, i18n::Catalogues catalogues) {
  Checker checker(in, err);
  Interpreter interpreter(
      checker.answers, checker.refusals, [&checker](std::string& line) { return checker.next_command(line); },
      std::move(catalogues));
  checker.interpreter = &interpreter;
  std::string line;
  while (!interpreter.finished() && checker.next_command(line)) interpreter.execute(line);
  checker.finish();
  if (checker.failed()) return 1;
  if (checker.incomplete()) {
    err << "error: the record ends before its closing block (\"" << kClosingBlock << "\"): it is incomplete\n";
    return 1;
  }
  out << "checked: " << checker.checked() << " answers, each as written\n";
  out.flush();
  if (!out) {
    err << "error: cannot write the output\n";
    return 1;
  }
  return 0;
}

}  // namespace commands
