// The page's fonts are cut down to the characters of the game's texts: every text the simulator scripts make
// the game show (captions, hints, menus, panels' numbers, message boxes, the frontend's card and notes), in
// each built-in language, must find its glyphs there.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "frontend/frame.h"
#include "frontend/text_measure.h"
#include "commands/interpreter.h"
#include "i18n/builtin.h"

namespace {

// The code points of a UTF-8 text; a byte that starts no sequence counts as itself.
std::vector<char32_t> code_points(std::string_view s) {
  std::vector<char32_t> out;
  for (std::size_t i = 0; i < s.size();) {
    const auto b = static_cast<unsigned char>(s[i]);
    const int extra = b >= 0xF0 ? 3 : b >= 0xE0 ? 2 : b >= 0xC0 ? 1 : 0;
    char32_t c = extra ? b & (0x3F >> extra) : b;
    for (int k = 1; k <= extra && i + k < s.size(); ++k) c = c << 6 | (static_cast<unsigned char>(s[i + k]) & 0x3F);
    out.push_back(c);
    i += 1 + extra;
  }
  return out;
}

// Any width will do: only which texts a frame holds matters here.
class RoughMeasure final : public frontend::TextMeasure {
 public:
  frontend::Point measure(std::string_view text, const frontend::Face&, int size) override {
    return {static_cast<int>(text.size()) * size / 2, size};
  }
};

// The texts the showing screen holds (hidden ones too) and those its frame draws.
void collect(const ui::Platform& platform, std::set<std::string>& texts) {
  if (const ui::Screen* screen = platform.active()) {
    texts.insert(screen->caption());
    for (const auto& c : screen->components()) {
      texts.insert(c->caption);
      texts.insert(c->hint);
    }
  }
  RoughMeasure measure;
  frontend::Overlay over;
  over.guide = over.paused = true;
  for (const frontend::Overlay& overlay : {frontend::Overlay{}, over}) {
    const frontend::DrawList list = frontend::build_frame(platform, overlay, frontend::Viewport(1024, 744), measure);
    for (const frontend::DrawCommand& c : list.commands) {
      if (c.op == frontend::Op::Text) texts.insert(std::string(c.text));
    }
  }
}

// Plays a simulator script in a language, gathering the texts shown after every line.
void play(const std::filesystem::path& file, const i18n::Catalog& language, std::set<std::string>& texts) {
  std::ifstream script(file);
  commands::Interpreter* running = nullptr;
  const auto next_line = [&](std::string& line) {
    collect(running->game().ui, texts);
    return static_cast<bool>(std::getline(script, line));
  };
  std::ostringstream out, err;
  commands::Interpreter interpreter(out, err, next_line);
  running = &interpreter;
  interpreter.game().ui.set_texts(language);
  std::string line;
  while (!interpreter.finished() && next_line(line)) interpreter.execute(line);
}

TEST(Glyphs, EveryTextTheScriptsShowHasItsGlyphsInTheCutFonts) {
  std::ifstream glyph_file(ORBOVARN_GLYPHS);
  ASSERT_TRUE(glyph_file) << ORBOVARN_GLYPHS;
  std::stringstream kept;
  kept << glyph_file.rdbuf();
  std::set<char32_t> glyphs;
  for (char32_t c : code_points(kept.str())) glyphs.insert(c);

  std::set<std::string> texts;
  int scripts = 0;
  i18n::Catalogues catalogues = i18n::builtin_catalogues();
  for (const std::string& code : catalogues.languages()) {
    std::string error;
    const i18n::Catalog& language = catalogues.get(code, error);
    ASSERT_EQ(error, "");
    for (const auto& entry : std::filesystem::directory_iterator(ORBOVARN_SIM_SCRIPTS)) {
      if (entry.path().extension() != ".sim") continue;
      play(entry.path(), language, texts);
      ++scripts;
    }
  }
  // The scripts reach every screen in each language: many texts, Cyrillic and English ones among them.
  EXPECT_GE(scripts, 10);
  EXPECT_GE(texts.size(), 160u);
  EXPECT_TRUE(texts.contains("продолжить"));
  EXPECT_TRUE(texts.contains("continue"));

  std::map<char32_t, std::string> lacking;
  for (const std::string& text : texts) {
    for (char32_t c : code_points(text)) {
      if (!glyphs.contains(c)) lacking.emplace(c, text);
    }
  }
  for (const auto& [c, text] : lacking) {
    ADD_FAILURE() << "U+" << std::hex << static_cast<unsigned>(c) << " of \"" << text << "\" is not in the cut fonts";
  }
}

}  // namespace
