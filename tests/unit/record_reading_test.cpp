// A record read line by line: the commands at their times, the refusals with their lines quoted safely, a bound on every line, the simulator's check.
#include <gtest/gtest.h>

#include <climits>
#include <fstream>
#include <iterator>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

#include "commands/check.h"
#include "commands/line_reader.h"
#include "commands/record.h"

namespace {

using commands::RecordItem;
using Kind = RecordItem::Kind;

std::vector<RecordItem> read_all(const std::string& text, std::int64_t lines_before = 0) {
  commands::TextBytes bytes(text);
  commands::RecordReader reader(bytes, lines_before);
  std::vector<RecordItem> items;
  for (;;) {
    items.push_back(reader.next());
    if (items.back().kind == Kind::End || items.back().kind == Kind::Refused) return items;
  }
}

// Zero bytes for ever, as /dev/zero gives them, a chunk at a time.
class EndlessZeros final : public std::streambuf {
 public:
  std::size_t handed = 0;

 protected:
  int_type underflow() override {
    handed += sizeof chunk_;
    setg(chunk_, chunk_, chunk_ + sizeof chunk_);
    return 0;
  }

 private:
  char chunk_[4096] = {};
};

// Lines that have come, then a stream that would wait for ever: asking it for more fails the test.
class ThenWaits final : public std::streambuf {
 public:
  explicit ThenWaits(std::string text) : text_(std::move(text)) { setg(text_.data(), text_.data(), text_.data() + text_.size()); }

 protected:
  int_type underflow() override { throw std::logic_error("read past what had come"); }

 private:
  std::string text_;
};

TEST(RecordReader, GivesEachCommandAtItsGameTimeWithTheAnswersAfterIt) {
  const std::vector<RecordItem> items =
      read_all("# a comment\nwait 300\nkey 13\n\nwait 200\r\nwait 50\nscreen\r\n#> Form2\n#>\nclose");
  ASSERT_EQ(items.size(), 6u);
  const auto is = [&](std::size_t i, Kind kind, std::int64_t line, std::int64_t at, const std::string& text) {
    EXPECT_EQ(items[i].kind, kind) << i;
    EXPECT_EQ(items[i].line, line) << i;
    EXPECT_EQ(items[i].at, at) << i;
    EXPECT_EQ(items[i].text, text) << i;
  };
  is(0, Kind::Command, 3, 300, "key 13");
  is(1, Kind::Command, 7, 550, "screen");
  is(2, Kind::Answer, 8, 550, "Form2");
  is(3, Kind::Answer, 9, 550, "");
  is(4, Kind::Command, 10, 550, "close");  // a last line without its newline
  is(5, Kind::End, 10, 550, "");
}

TEST(RecordReader, RefusesALineWhereItComesQuotingItAsTheSimulatorDoes) {
  struct Case {
    std::string record, refusal;
  };
  const std::string long_word(100'000, 'j');
  const Case cases[] = {
      {"screen\njump 3\n", "line 2: unknown command \"jump\""},
      {"\x1b[2J\n", "line 1: unknown command \"\\x1b[2J\""},
      {"ok\rclose\n", "line 1: unknown command \"ok\\x0dclose\""},
      {std::string("scr\0een\n", 8), "line 1: unknown command \"scr\\x00een\""},
      {long_word + "\n", "line 1: unknown command \"" + std::string(80, 'j') + "...\""},
      {"# a comment\n#> Form1\n", "line 2: an answer before any command"},
      {"screen\nwait 3600001\n", "line 2: not a wait of 0 to 3600000 ms"},
      {"wait -1\n", "line 1: not a wait of 0 to 3600000 ms"},
      {"screen\n" + std::string(commands::kLongestLineBytes + 1, 'x') + "\nclose\n", "line 2: longer than 1048576 bytes"},
  };
  for (const Case& c : cases) {
    const std::vector<RecordItem> items = read_all(c.record);
    EXPECT_EQ(items.back().kind, Kind::Refused) << c.refusal;
    EXPECT_EQ(items.back().text, c.refusal);
    commands::TextBytes bytes(c.record);
    EXPECT_EQ(commands::first_refusal(bytes), c.refusal);
  }
  // A line as long as the bound is a line.
  const std::string longest(commands::kLongestLineBytes, 'x');
  EXPECT_EQ(read_all("#" + longest.substr(1) + "\nclose\n").front().text, "close");
}

TEST(RecordReader, CountsLinesPastTwoToTheThirtyOneWithoutWrapping) {
  const std::int64_t before = INT_MAX - 1;  // as after 2^31 - 2 lines of nothing
  const std::vector<RecordItem> items = read_all("screen\n\nbogus\n", before);
  EXPECT_EQ(items[0].line, std::int64_t{INT_MAX});
  EXPECT_EQ(items.back().text, "line 2147483649: unknown command \"bogus\"");
}

TEST(LineReader, StopsAnEndlessLineAtTheBoundHoldingNoMoreThanIt) {
  EndlessZeros zeros;
  commands::LineReader lines(zeros);
  std::string line;
  EXPECT_EQ(lines.next(line), commands::LineReader::Got::TooLong);
  EXPECT_LE(zeros.handed, commands::kLongestLineBytes + 2 * 4096 + 65536);
  EXPECT_LE(line.capacity(), commands::kLongestLineBytes + 4096 + 65536);
  EXPECT_EQ(lines.next(line), commands::LineReader::Got::TooLong);  // and it stays stopped
}

TEST(LineReader, GivesALineThatHasComeWithoutWaitingForMore) {
  ThenWaits fifo("click Button1\nscreen\n");
  commands::LineReader lines(fifo);
  std::string line;
  ASSERT_EQ(lines.next(line), commands::LineReader::Got::Line);
  EXPECT_EQ(line, "click Button1");
  ASSERT_EQ(lines.next(line), commands::LineReader::Got::Line);
  EXPECT_EQ(line, "screen");
  // Only now is the stream asked for more, and its failure is the reader's.
  EXPECT_EQ(lines.next(line), commands::LineReader::Got::Failed);
  EXPECT_EQ(lines.reason(), "read past what had come");
}

struct Checked {
  int status;
  std::string out, err;
};

Checked check(const std::string& script) {
  commands::TextBytes bytes(script);
  std::ostringstream out, err;
  const int status = commands::check(bytes, out, err);
  return {status, out.str(), err.str()};
}

std::string whole_game() {
  std::ifstream in(ORBOVARN_SOURCE_DIR "/tests/records/whole_game.rec", std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

TEST(Check, PassesARecordThatReplaysAsWrittenAndNamesTheFirstLineThatDoesNot) {
  const std::string record = whole_game();
  ASSERT_FALSE(record.empty());
  const Checked same = check(record);
  EXPECT_EQ(same.status, 0) << same.err;
  EXPECT_EQ(same.err, "");
  EXPECT_EQ(same.out, "checked: 28 answers, each as written\n");

  // Each change to the closing block: an answer changed, one left out, one added, one too many.
  const std::size_t hp = record.find("get HeroHp\n#> ");
  ASSERT_NE(hp, std::string::npos);
  const std::int64_t line = 1 + std::count(record.begin(), record.begin() + static_cast<std::ptrdiff_t>(hp), '\n');
  const std::size_t answer = hp + 11, answer_end = record.find('\n', answer);
  const std::string given = record.substr(answer + 3, answer_end - answer - 3);
  struct Case {
    std::string record, error;
  };
  const std::string where = "error: line " + std::to_string(line) + ": ";
  const Case cases[] = {
      {record.substr(0, answer) + "#> 9999" + record.substr(answer_end),
       where + "the game answers \"" + given + "\" where the record says \"9999\"\n"},
      {record.substr(0, answer) + record.substr(answer_end + 1),
       where + "the game answers \"" + given + "\" where the record says \"(nothing)\"\n"},
      {record.substr(0, answer_end + 1) + "#> 377\n" + record.substr(answer_end + 1),
       where + "the game answers nothing where the record says \"377\"\n"},
      {record.substr(0, hp) + "get HeroHq\n" + record.substr(hp + 11), where + "unknown path HeroHq\n"},
  };
  for (const Case& c : cases) {
    const Checked differs = check(c.record);
    EXPECT_EQ(differs.status, 1);
    EXPECT_EQ(differs.err, c.error);
    EXPECT_EQ(differs.out, "");
  }
}

TEST(Check, FailsARecordCutBeforeItsClosingBlockButNotAScript) {
  const std::string record = whole_game();
  const std::string cut = record.substr(0, record.find(std::string(commands::kClosingBlock)));
  const Checked incomplete = check(cut);
  EXPECT_EQ(incomplete.status, 1);
  EXPECT_EQ(incomplete.err,
            "error: the record ends before its closing block (\"# how the game was left\"): it is incomplete\n");
  // A script of one's own is no record: it needs no closing block.
  const Checked script = check("click Button1\nscreen\n#> Form2\n");
  EXPECT_EQ(script.status, 0) << script.err;
}

TEST(Check, ComparesTheAnswersGivenInsideAMessageBox) {
  // The demon beaten at once; inside the box the timers tick on and the box answers.
  const std::string win =
      "click Button1\nclick RadioButton1\nclick Button1\nset HeroAttack 1000000\nkey 39 3\nkey 38 20\n"
      "screen\n#> Form11\nwait 2000\nmessage\n#> you are win\n";
  EXPECT_EQ(check(win + "ok\n").status, 0) << check(win + "ok\n").err;
  const Checked wrong = check(win + "message\n#> you are lost\nok\n");
  EXPECT_EQ(wrong.status, 1);
  EXPECT_EQ(wrong.err, "error: line 12: the game answers \"you are win\" where the record says \"you are lost\"\n");
}

}  // namespace
