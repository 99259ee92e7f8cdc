// A third language is a file: this program's catalogues are po/ and one more folder with xx.po in it, and
// nothing else of the game knows of xx.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "frontend/notes.h"
#include "game_fixture.h"
#include "i18n/builtin.h"
#include "i18n/language.h"

namespace {

struct ThirdLanguage : ::testing::Test, GameFixture {
  i18n::Catalogues catalogues = i18n::builtin_catalogues();
};

TEST_F(ThirdLanguage, IsChosenByTheEnvironmentAndShownWithItsOwnPluralRule) {
  const std::vector<std::string>& languages = catalogues.languages();
  EXPECT_NE(std::find(languages.begin(), languages.end(), "xx"), languages.end());
  EXPECT_NE(std::find(languages.begin(), languages.end(), "en"), languages.end());
  static const char* lang = "xx_YY.UTF-8";
  EXPECT_EQ(i18n::language_from_environment(
                [](const char* name) -> const char* { return std::string_view(name) == "LANG" ? lang : nullptr; },
                languages),
            "xx");

  std::string error;
  ui.set_texts(catalogues.get("xx", error));
  ASSERT_EQ(error, "");
  EXPECT_EQ(at("Form1", "Button1").caption, "xx-continue");
  // What it does not translate stays the game's own.
  EXPECT_EQ(at("Form2", "Button1").caption, "начать");
  // Four forms, chosen by its rule: 20, 27 and 34 are "some", the defeat's 1000 "lots".
  std::vector<std::string> attack;
  for (const ui::Note& note : ui.find_screen("Form2")->notes) attack.push_back(frontend::note_text(ui.texts(), note.lines[1]));
  EXPECT_EQ(attack, (std::vector<std::string>{"xx-some 20", "xx-some 27", "xx-some 34"}));
  std::vector<std::string> card;
  for (const ui::NoteLine& line : ui.guide()) card.push_back(frontend::note_text(ui.texts(), line));
  EXPECT_NE(std::find(card.begin(), card.end(), "xx-lots 1000"), card.end());
}

}  // namespace
