// The simulator's interpreter fed one line at a time: answers, error lines, and the message box's own lines.
#include <gtest/gtest.h>

#include <deque>
#include <sstream>
#include <string>

#include "commands/interpreter.h"

namespace {

struct Fed {
  std::ostringstream out, err;
  std::deque<std::string> more;  // lines given to an open message box
  commands::Interpreter interpreter{out, err, [this](std::string& line) {
                                 if (more.empty()) return false;
                                 line = more.front();
                                 more.pop_front();
                                 return true;
                               }};
};

TEST(Interpreter, AnErrorLineQuotesAtMostEightyBytesOfTheInputWithUnprintableBytesEscaped) {
  struct Case {
    std::string line, error;
  };
  const Case cases[] = {
      {"jump", "error: unknown command jump\n"},
      {std::string(81, 'j'), "error: unknown command " + std::string(80, 'j') + "...\n"},
      {std::string(80, 'j'), "error: unknown command " + std::string(80, 'j') + "\n"},
      {"get Form1.\x01\x7f\\\xd0\x99", "error: unknown path Form1.\\x01\\x7f\\x5c\\xd0\\x99\n"},
      {"key 39 0", "error: not a count of presses: 0\n"},
      {"key 39 x", "error: not a count of presses: x\n"},
      {"key 39 1000001", "error: not a count of presses: 1000001\n"},
  };
  for (const Case& c : cases) {
    Fed f;
    f.interpreter.execute(c.line);
    EXPECT_EQ(f.err.str(), c.error);
    EXPECT_EQ(f.out.str(), "");
    EXPECT_TRUE(f.interpreter.failed());
  }
}

TEST(Interpreter, AnswersALineAtATimeAndDropsACarriageReturn) {
  Fed f;
  f.interpreter.execute("get Gold\r");
  f.interpreter.execute("screen");
  EXPECT_EQ(f.out.str(), "0\nForm1\n");
  EXPECT_EQ(f.err.str(), "");
  EXPECT_FALSE(f.interpreter.failed());
}

// The demon beaten: its message box takes the next lines, and the game ends
// when the box is dismissed, since no screen is left showing.
TEST(Interpreter, AnOpenMessageBoxRunsTheLinesItIsGivenUntilOk) {
  Fed f;
  for (const char* line : {"click Button1", "click RadioButton1", "click Button1", "set Form3.Image1.Left 450",
                           "set Form3.Image1.Top 10", "key 0", "set Form11.BossHp 0", "set Form11.Image1.Left 200",
                           "set Form11.Image1.Top 100"}) {
    f.interpreter.execute(line);
  }
  f.more = {"message", "screen", "ok", "get Gold"};
  f.interpreter.execute("wait 100");
  EXPECT_EQ(f.out.str(), "you are win\nForm11\n");
  EXPECT_TRUE(f.interpreter.finished());
  EXPECT_EQ(f.more.front(), "get Gold");
  EXPECT_EQ(f.err.str(), "");
}

}  // namespace
