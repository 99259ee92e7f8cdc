// The table of the game's values: every value written out and read back into a fresh game plays on as the game it came from.
#include <gtest/gtest.h>

#include <deque>
#include <fstream>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "commands/interpreter.h"
#include "values/game_values.h"

namespace {

using Saved = std::vector<std::pair<std::string, std::string>>;

Saved save(Game& game) {
  Saved saved;
  values::for_each(game, [&saved](const values::Value& v) {
    if (v.property().saved) saved.emplace_back(v.path(), v.text());
  });
  return saved;
}

// A simulator fed lines one by one, the lines a message box reads too.
struct Fed {
  std::ostringstream out, err;
  std::deque<std::string> lines;
  commands::Interpreter interpreter{out, err, [this](std::string& line) { return next(line); }};

  bool next(std::string& line) {
    if (lines.empty()) return false;
    line = std::move(lines.front());
    lines.pop_front();
    return true;
  }
  void run() {
    for (std::string line; !interpreter.finished() && next(line);) interpreter.execute(line);
  }
};

std::vector<std::string> lines_of(const std::string& path) {
  std::ifstream in(path);
  std::vector<std::string> lines;
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  return lines;
}

// A script cut at several lines: the game at the cut, written out and read
// back into a fresh game, answers the rest of the script as the whole run
// does, and ends in the same state.
void expect_resumes(const std::string& script) {
  const std::vector<std::string> lines = lines_of(script);
  ASSERT_GT(lines.size(), 20u) << script;
  for (std::size_t cut = 7; cut < lines.size(); cut += lines.size() / 9) {
    Fed whole;
    whole.lines.assign(lines.begin(), lines.begin() + static_cast<std::ptrdiff_t>(cut));
    whole.run();
    if (whole.interpreter.finished()) break;
    const Saved at_cut = save(whole.interpreter.game());
    const std::size_t answered = whole.out.str().size();

    Fed resumed;
    for (const auto& [path, text] : at_cut) {
      const std::optional<values::Value> v = values::find(resumed.interpreter.game(), path);
      ASSERT_TRUE(v) << path;
      EXPECT_EQ(v->write(text), values::Fault::None) << path << " = " << text;
    }
    EXPECT_EQ(save(resumed.interpreter.game()), at_cut) << "read back at line " << cut;

    whole.lines.assign(lines.begin() + static_cast<std::ptrdiff_t>(cut), lines.end());
    whole.run();
    resumed.lines.assign(lines.begin() + static_cast<std::ptrdiff_t>(cut), lines.end());
    resumed.run();
    EXPECT_EQ(resumed.out.str(), whole.out.str().substr(answered)) << script << " cut at line " << cut;
    EXPECT_EQ(resumed.err.str(), whole.err.str()) << script << " cut at line " << cut;
    EXPECT_EQ(save(resumed.interpreter.game()), save(whole.interpreter.game())) << "at the end, cut at " << cut;
  }
}

TEST(GameValues, AGameReadBackPlaysOnAsTheGameItWasWrittenFrom) {
  expect_resumes(ORBOVARN_SOURCE_DIR "/tests/sim/full_game.sim");
  expect_resumes(ORBOVARN_SOURCE_DIR "/tests/records/whole_game.rec");
}

TEST(GameValues, ATextAValueCannotTakeChangesNothing) {
  Fed f;
  f.lines = {"click Button1", "click RadioButton1", "click Button1", "set Form3.Image1.Top 300",
             "set Form3.Image1.Left 924", "key 0"};  // into the right portal
  f.run();
  f.interpreter.execute("wait 300");
  Game& game = f.interpreter.game();
  ASSERT_TRUE(game.Form5.screen->visible);
  const Saved before = save(game);
  struct Case {
    const char* path;
    const char* text;
    values::Fault fault;
  };
  const Case cases[] = {
      {"Gold", "1e3", values::Fault::NotNumber},
      {"Form5.Image3.Left", "2147483648", values::Fault::NotNumber},
      {"Form5.Visible", "yes", values::Fault::NotFlag},
      {"Form5.Image3.Picture", "no_such_picture", values::Fault::NotPicture},
      {"Form5.Order", "Image1", values::Fault::NotNames},             // the others left out
      {"Form5.Order", "Image1 Image1", values::Fault::NotNames},      // one twice
      {"Form5.Order", "Timer1", values::Fault::NotNames},             // no picture or label
      {"Showing", "Form99", values::Fault::NotScreen},
      {"Showing", "none", values::Fault::Refused},                    // a screen shows
      {"Clock", "-1", values::Fault::NotTime},
      {"Clock", "0", values::Fault::Refused},                         // the clock never goes back
      {"Form8.Timer1.Due", "30", values::Fault::Refused},             // an arena not entered waits
      {"Form5.Timer1.Due", "-2", values::Fault::NotTime},
      {"Form5.Timer1.Due", "-1", values::Fault::Refused},             // on, so it has a next tick
      {"Form5.ClientWidth", "5", values::Fault::Refused},             // a design value
      {"Form5.Timer1.Left", "5", values::Fault::Refused},             // a timer has no place
  };
  for (const Case& c : cases) {
    const std::optional<values::Value> v = values::find(game, c.path, /*any_kind=*/true);
    ASSERT_TRUE(v) << c.path;
    EXPECT_EQ(v->write(c.text), c.fault) << c.path << " = " << c.text;
  }
  EXPECT_EQ(save(game), before);
}

}  // namespace
