// The simulator's `lang`: with `lang en` no Cyrillic letter in any caption, hint or message of the thirteen screens,
// asked as any script asks; a whole game played in English answers in English to its victory.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "commands/interpreter.h"
#include "i18n/builtin.h"

namespace {

bool has_cyrillic(std::string_view s) {
  for (unsigned char b : s) {
    if (b >= 0xD0 && b <= 0xD3) return true;
  }
  return false;
}

struct Simulator {
  std::ostringstream out, err;
  commands::Interpreter interpreter{out, err, nullptr, i18n::builtin_catalogues()};
  std::string answer(const std::string& line) {
    out.str("");
    interpreter.execute(line);
    return out.str();
  }
};

// Every caption and hint of every screen, as `get` answers them.
std::vector<std::string> texts(Simulator& sim) {
  std::vector<std::string> answers;
  for (const auto& screen : sim.interpreter.game().ui.screens()) {
    for (const auto& c : screen->components()) {
      const bool texted = c->kind == ui::Kind::Label || c->kind == ui::Kind::Panel || c->kind == ui::Kind::Button ||
                          c->kind == ui::Kind::Edit || c->kind == ui::Kind::MenuItem;
      if (!texted && c->kind != ui::Kind::Picture) continue;
      const std::string path = screen->name() + "." + c->name + (texted ? ".Caption" : ".Hint");
      answers.push_back(path + " " + sim.answer("get " + path));
    }
  }
  return answers;
}

TEST(SimulatorLanguage, EnglishLeavesNoCyrillicLetterInACaptionOrAHint) {
  Simulator sim;
  const std::vector<std::string> own = texts(sim);
  EXPECT_EQ(sim.answer("lang en"), "");
  const std::vector<std::string> english = texts(sim);
  ASSERT_EQ(english.size(), own.size());
  EXPECT_GE(english.size(), 150u);
  int changed = 0;
  for (std::size_t i = 0; i < english.size(); ++i) {
    EXPECT_FALSE(has_cyrillic(english[i])) << english[i];
    changed += english[i] != own[i];
  }
  // Every Russian text of the layouts: the splash's 1, the selection's 5, the hub's 6, the characteristics' 3,
  // the credits' 2 and the help's 10.
  EXPECT_EQ(changed, 27) << "the Russian texts of the screens turned English";
  // And back: every answer as before.
  EXPECT_EQ(sim.answer("lang ru"), "");
  EXPECT_EQ(texts(sim), own);
  EXPECT_EQ(sim.err.str(), "");
}

TEST(SimulatorLanguage, AWholeGameInEnglishAnswersInEnglishToTheVictorysMessage) {
  std::ifstream script(std::filesystem::path(ORBOVARN_SIM_SCRIPTS) / "full_game.sim");
  ASSERT_TRUE(script);
  std::vector<std::string> lines;
  for (std::string line; std::getline(script, line);) lines.push_back(line);
  std::size_t next = 0;
  std::ostringstream out, err;
  commands::Interpreter interpreter(
      out, err,
      [&](std::string& line) {
        if (next == lines.size()) return false;
        line = lines[next++];
        return true;
      },
      i18n::builtin_catalogues());
  interpreter.execute("lang en");
  while (next < lines.size() && !interpreter.finished()) interpreter.execute(lines[next++]);
  EXPECT_EQ(err.str(), "");
  EXPECT_TRUE(interpreter.finished());
  EXPECT_FALSE(has_cyrillic(out.str()));
  EXPECT_NE(out.str().find("you are win\n"), std::string::npos);
}

}  // namespace
