// Fonts: every text the game shows has all its glyphs in the face standing in for its family.
#include <gtest/gtest.h>

#include <string>

#include "frontend/fonts.h"
#include "tests/game_fixture.h"
#include "tests/sdl/glyphs.h"
#include "tests/sdl/offscreen.h"

namespace desktop_test {
namespace {

// Asks missing_glyphs which code points a face cannot draw; an empty answer is a pass. The game's
// own captions and hints are checked first, then the built-in files, then the whole Russian
// alphabet in nine family names. The last test pins down the decoder, because the glyph checks are
// worth nothing if it splits a text wrongly.
TEST(Fonts, EveryTextOfEveryScreenHasAllItsGlyphs) {
  GameFixture game;
  desktop::FontShelf shelf;
  int texts = 0;
  for (const auto& screen : game.ui.screens()) {
    for (const auto& c : screen->components()) {
      // Menu items and hints are drawn in the frontend's own face.
      const frontend::Face caption_face =
          c->kind == ui::Kind::MenuItem ? frontend::interface_face() : frontend::choose_face(c->font);
      // Holds pointers to the component's own strings, paired with the face that draws them.
      const std::pair<const std::string*, frontend::Face> texts_of_c[] = {
          {&c->caption, caption_face}, {&c->hint, frontend::interface_face()}};
      for (const auto& [text, face] : texts_of_c) {
        if (text->empty()) continue;
        EXPECT_EQ(missing_glyphs(shelf, face, *text), "") << screen->name() << "." << c->name << " \"" << *text << "\"";
        ++texts;
      }
    }
  }
  // Without a lower bound the test would also pass if no screen were loaded.
  EXPECT_GT(texts, 10);
}

TEST(Fonts, EveryFileAFaceMayNameIsBuiltInAndOpens) {
  desktop::FontShelf shelf;
  std::string error;
  EXPECT_TRUE(shelf.check_all(error)) << error;
}

TEST(Fonts, EveryFamilyInEveryStyleHasTheRussianAlphabet) {
  const std::string alphabet =
      "АБВГДЕЁЖЗИЙКЛМНОПРСТУФХЦЧШЩЪЫЬЭЮЯабвгдеёжзийклмнопрстуфхцчшщъыьэюя0123456789 :,.\"'-+";
  desktop::FontShelf shelf;
  for (const char* family : {"MS Sans Serif", "Arial", "Tahoma", "Verdana", "Sylfaen", "Vrinda", "Comic Sans MS",
                             "Monotype Corsiva", "a family nobody named"}) {
    // The two low bits choose the style: 0 plain, 1 bold, 2 italic, 3 both.
    for (int style = 0; style < 4; ++style) {
      const ui::Font font{.family = family, .bold = (style & 1) != 0, .italic = (style & 2) != 0};
      const frontend::Face face = frontend::choose_face(font);
      EXPECT_EQ(missing_glyphs(shelf, face, alphabet), "")
          << family << " style " << style << " in " << face.file;
    }
  }
}

TEST(Fonts, Utf8DecodesToCodePoints) {
  EXPECT_EQ(code_points("Aё"), (std::vector<char32_t>{U'A', U'ё'}));
  EXPECT_EQ(code_points("\xE2\x82\xAC"), (std::vector<char32_t>{U'€'}));
  EXPECT_EQ(code_points("\xD0"), (std::vector<char32_t>{U'\uFFFD'})) << "cut short";
  // The literal is split because A is a hex digit and would otherwise be read as part of the \x
  // escape.
  EXPECT_EQ(code_points("\xD0" "A"), (std::vector<char32_t>{U'\uFFFD', U'A'})) << "broken";
}

}  // namespace
}  // namespace desktop_test
