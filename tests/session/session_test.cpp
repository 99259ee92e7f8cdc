// One session of the game: played through the loop and recorded, then replayed in another session to the same game.
#include <gtest/gtest.h>

#include <algorithm>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "frontend/session/session.h"
#include "i18n/builtin.h"
#include "tests/loop/fake_backend.h"
#include "ui/keys.h"
#include "values/game_values.h"

namespace {

using loop_test::FakeBackend;

std::vector<std::pair<std::string, std::string>> saved(Game& game) {
  std::vector<std::pair<std::string, std::string>> values;
  values::for_each(game, [&values](const values::Value& v) {
    if (v.property().saved) values.emplace_back(v.path(), v.text());
  });
  return values;
}

// The splash, a human by the pointer, the hub, the right merchant's shop,
// then a walk into the scorpions' arena while they chase, and the close.
void play_a_short_game(FakeBackend& b, const Game& game) {
  const ui::Component& human = game.Form2.screen->at("RadioButton1");
  b.key_at(300, ui::keys::kEnter);
  b.click_at(700, {human.left + 5, human.top + 5});
  b.key_at(900, ui::keys::kEnter);
  std::int64_t t = 1200;
  b.key_at(t, ui::keys::kDown);
  for (int i = 0; i < 25; ++i) b.key_at(t += 40, ui::keys::kLeft);
  b.close_at(t + 2500);
}

TEST(Session, AGameRecordedInOneSessionReplaysInAnotherToTheSameState) {
  std::ostringstream record;
  session::Session played;
  FakeBackend b;
  play_a_short_game(b, played.game());
  played.record(record);
  played.play(b);
  ASSERT_NE(record.str().find("screen\n#> Form6\n"), std::string::npos) << "the walk reached the scorpions' arena";

  session::Session replayed;
  std::string error;
  ASSERT_TRUE(replayed.replay(record.str(), error)) << error;
  std::vector<std::string> told;
  bool ended = false;
  replayed.watch_replay({.first_fault = [&](const std::string& f) { told.push_back(f); }, .ended = [&] { ended = true; }});
  FakeBackend quiet;  // no player: the record's own close ends the game
  replayed.play(quiet);
  EXPECT_TRUE(replayed.replay_faults().empty()) << replayed.replay_faults().front();
  EXPECT_TRUE(told.empty());
  EXPECT_TRUE(ended);
  EXPECT_EQ(saved(replayed.game()), saved(played.game()));
}

TEST(Session, AReplayThatGoesAnotherWayIsToldAtItsFirstDifference) {
  std::ostringstream record;
  {
    session::Session played;
    FakeBackend b;
    play_a_short_game(b, played.game());
    played.record(record);
    played.play(b);
  }
  std::string text = record.str();
  const std::size_t at = text.find("#> Form6");
  ASSERT_NE(at, std::string::npos);
  text.replace(at, 8, "#> Form9");
  const int line = static_cast<int>(std::count(text.begin(), text.begin() + static_cast<std::ptrdiff_t>(at), '\n')) + 1;

  session::Session replayed;
  std::string error;
  ASSERT_TRUE(replayed.replay(text, error)) << error;
  std::vector<std::string> told;
  replayed.watch_replay({.first_fault = [&](const std::string& f) { told.push_back(f); }, .ended = nullptr});
  FakeBackend quiet;
  replayed.play(quiet);
  const std::string fault = "line " + std::to_string(line - 1) + ": the game answers \"Form6\" where the record says \"Form9\"";
  ASSERT_EQ(told, std::vector<std::string>{fault});
  EXPECT_EQ(replayed.replay_faults().front(), fault);
}

TEST(Session, ARecordThatCannotBePlayedIsRefusedBeforeTheGameStarts) {
  struct Case {
    const char* record;
    const char* error;
  };
  const Case cases[] = {
      {"jump 3\n", "line 1: unknown command \"jump\""},
      {"# a comment\n#> Form1\n", "line 2: an answer before any command"},
      {"screen\nwait 3600001\n", "line 2: not a wait of 0 to 3600000 ms"},
      {"wait -1\n", "line 1: not a wait of 0 to 3600000 ms"},
      {"wait 10 20\n", "line 1: not a wait of 0 to 3600000 ms"},
  };
  for (const Case& c : cases) {
    session::Session s;
    std::string error;
    EXPECT_FALSE(s.replay(c.record, error)) << c.record;
    EXPECT_EQ(error, c.error);
  }
}

TEST(Session, AGameInAnotherLanguageIsRecordedInItAndReplaysInIt) {
  std::ostringstream record;
  session::Session played({.language = "en"}, i18n::builtin_catalogues());
  EXPECT_EQ(played.game().Form1.screen->at("Button1").caption, "continue");
  FakeBackend b;
  play_a_short_game(b, played.game());
  played.record(record);
  played.play(b);
  const std::string text = record.str();
  ASSERT_NE(text.find("\nlang en\nwait "), std::string::npos) << text.substr(0, 300);
  EXPECT_LT(text.find("lang en"), text.find("key "));

  session::Session replayed({}, i18n::builtin_catalogues());
  std::string error;
  ASSERT_TRUE(replayed.replay(text, error)) << error;
  FakeBackend quiet;
  replayed.play(quiet);
  EXPECT_TRUE(replayed.replay_faults().empty()) << replayed.replay_faults().front();
  EXPECT_EQ(replayed.game().ui.texts().language(), "en");
  EXPECT_EQ(saved(replayed.game()), saved(played.game()));
}

TEST(Session, TheCardShowsAtAFirstStartAndNotWhileAReplayPlays) {
  session::Session first;
  int read = 0;
  first.teach(true, [&read] { ++read; });
  FakeBackend b;
  b.key_at(300, ui::keys::kEnter);  // closes the card, and presses nothing
  b.key_at(600, ui::keys::kEnter);  // the splash's button
  b.close_at(900);
  first.play(b);
  EXPECT_EQ(read, 1);
  EXPECT_TRUE(first.game().Form2.screen->visible) << "one Enter reached the splash";

  std::ostringstream record;
  session::Session played;
  FakeBackend p;
  play_a_short_game(p, played.game());
  played.record(record);
  played.play(p);
  session::Session replayed;
  replayed.teach(true, [] {});
  std::string error;
  ASSERT_TRUE(replayed.replay(record.str(), error)) << error;
  FakeBackend quiet;
  replayed.play(quiet);
  EXPECT_TRUE(replayed.replay_faults().empty()) << replayed.replay_faults().front();
  EXPECT_EQ(saved(replayed.game()), saved(played.game()));
}

}  // namespace
