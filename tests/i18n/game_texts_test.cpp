// The whole game's texts in each built-in language: Russian exactly the game's own, English with no Russian left.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "frontend/frame.h"
#include "frontend/notes.h"
#include "game_fixture.h"
#include "i18n/builtin.h"
#include "rules/combat.h"

namespace {

// Any width will do: only which texts a frame holds matters here.
class RoughMeasure final : public frontend::TextMeasure {
 public:
  frontend::Point measure(std::string_view text, const frontend::Face&, int size) override {
    return {static_cast<int>(text.size()) * size / 2, size};
  }
};

bool has_cyrillic(std::string_view s) {
  // U+0400 to U+04FF are encoded as 0xD0 to 0xD3 and a continuation byte.
  for (unsigned char b : s) {
    if (b >= 0xD0 && b <= 0xD3) return true;
  }
  return false;
}

struct GameTexts : ::testing::Test, GameFixture {
  i18n::Catalogues catalogues = i18n::builtin_catalogues();

  const i18n::Catalog& language(std::string_view code) {
    std::string error;
    const i18n::Catalog& c = catalogues.get(code, error);
    EXPECT_EQ(error, "");
    return c;
  }

  // Every frame a player can see of each screen: as it is, under the card and the pause banner.
  std::vector<frontend::DrawList> frames() {
    std::vector<frontend::DrawList> all;
    RoughMeasure measure;
    frontend::Overlay over;
    over.guide = over.paused = true;
    ui::Screen* was = ui.active();
    for (const auto& screen : ui.screens()) {
      for (const auto& other : ui.screens()) other->visible = false;
      ui.show(*screen);
      for (const frontend::Overlay& overlay : {frontend::Overlay{}, over}) {
        all.push_back(frontend::build_frame(ui, overlay, frontend::Viewport(1024, 744), measure));
      }
    }
    for (const auto& other : ui.screens()) other->visible = false;
    ui.show(*was);
    return all;
  }

  // The texts of every component, hidden ones too.
  std::vector<std::string> component_texts() {
    std::vector<std::string> texts;
    for (const auto& screen : ui.screens()) {
      for (const auto& c : screen->components()) {
        texts.push_back(screen->name() + "." + c->name + " " + c->caption);
        texts.push_back(screen->name() + "." + c->name + " hint " + c->hint);
      }
    }
    return texts;
  }
};

TEST_F(GameTexts, RussianIsTheGamesOwnTextsByteForByte) {
  const std::vector<std::string> own = component_texts();
  const std::vector<frontend::DrawList> own_frames = frames();
  ui.set_texts(language("ru"));
  EXPECT_EQ(component_texts(), own);
  // The frontend's texts too, counted ones among them: every frame the same.
  EXPECT_TRUE(frames() == own_frames);
  EXPECT_EQ(ui.texts().language(), "ru");
}

TEST_F(GameTexts, EnglishLeavesNoRussianLetterOnAnyScreen) {
  ui.set_texts(language("en"));
  for (const std::string& text : component_texts()) EXPECT_FALSE(has_cyrillic(text)) << text;
  for (const frontend::DrawList& frame : frames()) {
    for (const frontend::DrawCommand& c : frame.commands) {
      if (c.op == frontend::Op::Text) {
        EXPECT_FALSE(has_cyrillic(c.text)) << c.text;
      }
    }
  }
  // The card's lines, with their counts written in, read as English does them.
  std::vector<std::string> card;
  for (const ui::NoteLine& line : ui.guide()) card.push_back(frontend::note_text(ui.texts(), line));
  EXPECT_EQ(card.back(), "and the hero goes back to the hub with 500 hit points added.");
  // Texts that are English in the game already stay as they are.
  EXPECT_EQ(at("Form2", "Panel4").caption, "Strengh");
  EXPECT_EQ(at("Form3", "Image20").hint, "gold:1000  atack+10");
  EXPECT_EQ(at("Form3", "Label1").caption, "HP");
  EXPECT_EQ(ui.texts().tr(rules::kVictory), "you are win");
  EXPECT_EQ(at("Form1", "Button1").caption, "continue");
}

TEST_F(GameTexts, ChangingTheLanguageKeepsWhatHandlersWrote) {
  const std::vector<std::string> own = component_texts();
  ui.set_texts(language("en"));
  click("Button1");  // the splash
  click("RadioButton3");
  click("Button1");  // the troll starts: every panel shows its values
  EXPECT_EQ(at("Form3", "Panel2").caption, "1000");
  EXPECT_EQ(at("Form3", "Button1").caption, "back");
  ui.set_texts(language("ru"));
  EXPECT_EQ(at("Form3", "Panel2").caption, "1000");
  EXPECT_EQ(at("Form3", "Panel1").caption, "600");
  EXPECT_EQ(at("Form3", "Button1").caption, "назад");
  EXPECT_EQ(at("Form2", "Button1").caption, "начать");
  // Back to the game's own texts, but for the panels the troll's start filled.
  ui.set_texts(i18n::Catalog());
  std::vector<std::string> now = component_texts();
  ASSERT_EQ(now.size(), own.size());
  for (std::size_t i = 0; i < own.size(); ++i) {
    if (now[i] != own[i]) {
      EXPECT_NE(now[i].find("Panel"), std::string::npos) << now[i];
    }
  }
}

TEST_F(GameTexts, AnOpenMessageFollowsTheLanguage) {
  // A catalogue that translates the victory, as one of another language might.
  std::string error;
  const std::optional<i18n::Catalog> xx =
      i18n::Catalog::read("xx", "msgid \"you are win\"\nmsgstr \"vous avez gagné\"\n", error);
  ASSERT_TRUE(xx) << error;
  struct Host : ui::ModalHost {
    ui::Platform* platform = nullptr;
    const i18n::Catalog* switch_to = nullptr;
    std::vector<std::string> seen;
    void run_message_loop() override {
      seen.push_back(platform->message_text());
      platform->set_texts(*switch_to);
      seen.push_back(platform->message_text());
      platform->dismiss_message();
    }
  } host;
  host.platform = &ui;
  host.switch_to = &*xx;
  ui.set_modal_host(&host);
  ui.message(std::string(rules::kVictory));
  EXPECT_EQ(host.seen, (std::vector<std::string>{"you are win", "vous avez gagné"}));
  EXPECT_EQ(ui.message_text(), "");
}

}  // namespace
