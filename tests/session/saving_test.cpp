// Saved games in a session on a scripted backend: when the game is saved, the choice at start, continuing, the victory, a save that cannot be written, a record of a continued game.
#include <gtest/gtest.h>

#include <fstream>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "commands/interpreter.h"
#include "frontend/session/background_writer.h"
#include "frontend/feedback_texts.h"
#include "frontend/session/session.h"
#include "saves/game_state.h"
#include "saves/one_line.h"
#include "saves/save_format.h"
#include "tests/loop/fake_backend.h"
#include "ui/keys.h"
#include "values/game_values.h"

namespace {

using loop_test::FakeBackend;
// The choice's buttons, in the game's own language.
constexpr std::string_view kContinue = "Продолжить игру", kNewGame = "Новая игра";
using session::SaveNews;
namespace keys = ui::keys;

// The browser's storage, or a folder, as a test holds it.
struct MemoryStore final : saves::Store {
  std::optional<std::string> save, backup;
  std::vector<std::string> writes;  // every save written, in order
  std::vector<std::optional<std::string>> replaced;  // what each of them replaced
  int refusals = 0;                 // so many writes fail first, as on a full disk
  int clears = 0;
  const ui::Platform* watched = nullptr;
  bool mid_handler = false;  // something was written while a message box was open

  std::string where(Which which) const override { return which == Which::Save ? "memory" : "memory.bak"; }
  Found read(Which which, std::string& bytes, std::string&) override {
    const std::optional<std::string>& held = which == Which::Save ? save : backup;
    if (!held) return Found::Nothing;
    bytes = *held;
    return Found::Bytes;
  }
  bool write(std::string_view bytes, std::string& error) override {
    if (watched && watched->message_open()) mid_handler = true;
    if (refusals > 0) {
      --refusals;
      error = "cannot write memory: No space left on device";
      return false;
    }
    replaced.push_back(save);
    backup = save;
    save = std::string(bytes);
    writes.emplace_back(bytes);
    return true;
  }
  std::optional<std::string> set_aside(Which which, std::string&) override {
    (which == Which::Save ? save : backup).reset();
    return where(which) + ".bad-1";
  }
  bool clear(std::string&) override {
    ++clears;
    save.reset();
    backup.reset();
    return true;
  }
};

// A value of a saved game, as its bytes hold it; "-" where it is as a fresh game has it.
std::string value_in(const std::string& bytes, const std::string& path) {
  for (const saves::Entry& e : saves::decode(bytes).contents.values) {
    if (e.path == path) return e.text;
  }
  return "-";
}

std::vector<std::pair<std::string, std::string>> saved(Game& game) {
  std::vector<std::pair<std::string, std::string>> values;
  values::for_each(game, [&values](const values::Value& v) {
    if (v.property().saved) values.emplace_back(v.path(), v.text());
  });
  return values;
}

struct Told {
  std::vector<std::pair<SaveNews, std::string>> lines;
  session::Tell tell() {
    return [this](SaveNews news, const std::string& line) { lines.emplace_back(news, line); };
  }
};

// The splash, a human chosen by the pointer, then the hub.
void to_the_hub(FakeBackend& b, const Game& game) {
  const ui::Component& human = game.Form2.screen->at("RadioButton1");
  b.key_at(300, keys::kEnter);
  b.click_at(700, {human.left + 5, human.top + 5});
  b.key_at(900, keys::kEnter);
}

// to_the_hub, 70 seconds there, a pause of a second and the close.
void a_while_on_the_hub(FakeBackend& b, const Game& game) {
  to_the_hub(b, game);
  b.key_at(70'900, 'P');
  b.key_at(72'000, 'P');
  b.close_at(75'000);
}

bool shows_text(const frontend::DrawList& frame, std::string_view text) {
  for (const frontend::DrawCommand& c : frame.commands) {
    if (c.op == frontend::Op::Text && c.text == text) return true;
  }
  return false;
}

TEST(Saving, TheGameIsSavedAtEachChangeOfScreenEveryThirtySecondsWhenItPausesAndAtItsEnd) {
  MemoryStore store;
  session::Session s;
  s.keep_saves({.store = &store, .write_behind = false, .tell = nullptr, .saved = nullptr});
  FakeBackend b;
  a_while_on_the_hub(b, s.game());
  EXPECT_TRUE(s.play(b));
  std::vector<std::string> shown, clocks;
  for (const std::string& w : store.writes) {
    shown.push_back(value_in(w, "Showing"));
    clocks.push_back(value_in(w, "Clock"));
  }
  // None while the title screen shows; the selection and the hub as they come, two on the hub 30 s of
  // play apart (the loop wakes once a second there for the hidden arenas' ticks), the pause, the close.
  ASSERT_EQ(shown, (std::vector<std::string>{"Form2", "Form3", "Form3", "Form3", "Form3", "Form3"}));
  const auto at = [&](std::size_t i) { return std::stoll(clocks[i]); };
  EXPECT_EQ(at(0), 300);
  EXPECT_EQ(at(1), 900);
  EXPECT_GE(at(2) - at(1), session::Autosave::kEveryMs);
  EXPECT_LT(at(2) - at(1), session::Autosave::kEveryMs + 1100);
  EXPECT_GE(at(3) - at(2), session::Autosave::kEveryMs);
  EXPECT_EQ(at(4), 70'900);           // the moment it paused
  EXPECT_EQ(at(5), 75'000 - 1'100);   // the close, the pause's time not played
  EXPECT_EQ(*store.save, saves::save_bytes(s.game()));
}

TEST(Saving, CostsTheLoopNoWakeAndNoFrame) {
  const auto play = [](bool kept) {
    MemoryStore store;
    session::Session s;
    if (kept) s.keep_saves({.store = &store, .write_behind = false, .tell = nullptr, .saved = nullptr});
    FakeBackend b;
    a_while_on_the_hub(b, s.game());
    s.play(b);
    EXPECT_EQ(store.writes.empty(), !kept);
    return std::make_pair(b.sleeps, b.presents.size());
  };
  EXPECT_EQ(play(true), play(false));
}

TEST(Saving, AGameClosedAndStartedAgainIsOfferedOverTheTitleScreenAndGoesOnAsItWas) {
  MemoryStore store;
  {
    session::Session first;
    first.keep_saves({.store = &store, .write_behind = false, .tell = nullptr, .saved = nullptr});
    FakeBackend b;
    to_the_hub(b, first.game());
    for (int i = 0; i < 8; ++i) b.key_at(1'500 + 40 * i, keys::kRight);
    b.close_at(4'000);
    first.play(b);
  }
  const std::string closed = *store.save;
  session::Session second;
  second.keep_saves({.store = &store, .write_behind = false, .tell = nullptr, .saved = nullptr});
  FakeBackend b;
  // The splash's own button is under the choice: a click there, and the keys of the game, reach nothing.
  const ui::Component& button = second.game().Form1.screen->at("Button1");
  b.click_at(200, {button.left + 5, button.top + 5});
  b.key_at(250, keys::kDown);
  b.key_at(260, keys::kUp);
  b.key_at(300, keys::kEnter);
  b.close_at(400);
  second.play(b);
  ASSERT_FALSE(b.presents.empty());
  const frontend::DrawList& first_frame = b.presents.front().frame;
  EXPECT_TRUE(shows_text(first_frame, kContinue));
  EXPECT_TRUE(shows_text(first_frame, kNewGame));
  EXPECT_FALSE(shows_text(b.presents.back().frame, kContinue));
  EXPECT_TRUE(second.continued());
  // The game closed, loaded in the simulator and played on for as long: the continued game.
  std::ostringstream out, err;
  commands::Interpreter sim(out, err, {});
  sim.execute("resume " + saves::to_line(closed));
  sim.execute("wait 100");
  EXPECT_EQ(err.str(), "");
  EXPECT_EQ(saved(second.game()), saved(sim.game()));
  EXPECT_EQ(value_in(closed, "Showing"), "Form3");
}

TEST(Saving, ANewGameKeepsTheSaveUntilItsOwnFirstSaveWhichMakesItTheBackup) {
  for (const bool ask : {true, false}) {
    MemoryStore store;
    {
      session::Session first;
      first.keep_saves({.store = &store, .write_behind = false, .tell = nullptr, .saved = nullptr});
      FakeBackend b;
      to_the_hub(b, first.game());
      b.close_at(2'000);
      first.play(b);
    }
    const std::string old = *store.save;
    store.writes.clear();
    store.replaced.clear();
    session::Preferences preferences;
    preferences.start = ask ? session::Preferences::Start::Ask : session::Preferences::Start::New;
    session::Session second(preferences);
    second.keep_saves({.store = &store, .write_behind = false, .tell = nullptr, .saved = nullptr});
    FakeBackend b;
    const ui::Component& button = second.game().Form1.screen->at("Button1");
    if (ask) {
      // The pointer on the choice's second button, pressed and let go.
      const frontend::Rect n = frontend::StartChoice::button(frontend::StartChoice::Pick::New);
      b.click_at(200, {n.x + n.w / 2, n.y + n.h / 2});
    }
    b.close_at(500);
    second.play(b);
    EXPECT_FALSE(second.continued());
    EXPECT_EQ(second.game().ui.active(), second.game().Form1.screen) << "a new game at its splash";
    EXPECT_EQ(store.save, old) << "nothing saved on the title screen";
    EXPECT_TRUE(store.writes.empty());

    session::Session third(preferences);
    third.keep_saves({.store = &store, .write_behind = false, .tell = nullptr, .saved = nullptr});
    FakeBackend c;
    if (ask) c.key_at(100, keys::kDown), c.key_at(150, keys::kEnter);
    c.click_at(400, {button.left + 5, button.top + 5});  // on to the selection: the first save
    c.close_at(600);
    third.play(c);
    ASSERT_FALSE(store.writes.empty());
    EXPECT_EQ(value_in(store.writes[0], "Showing"), "Form2");
    EXPECT_EQ(store.replaced[0], old) << "kept as the backup by the first save";
  }
}

// The frame last presented by the real time `ms` after the start.
const frontend::DrawList& shown_at(const FakeBackend& b, std::int64_t ms) {
  const FakeBackend::Presented* last = &b.presents.front();
  for (const FakeBackend::Presented& p : b.presents) {
    if (p.at <= 10'000 + ms) last = &p;
  }
  return last->frame;
}

TEST(Saving, EscOverTheStartsChoiceOpensTheMenuAndTheChoiceIsBackWhenItCloses) {
  constexpr std::string_view kQuitRow = "Выйти из игры";
  MemoryStore store;
  {
    session::Session first;
    first.keep_saves({.store = &store, .write_behind = false, .tell = nullptr, .saved = nullptr});
    FakeBackend b;
    to_the_hub(b, first.game());
    b.close_at(2'000);
    first.play(b);
  }
  const std::string old = *store.save;
  for (const bool quit : {false, true}) {
    store.save = old;
    store.writes.clear();
    session::Session s;
    s.keep_saves({.store = &store, .write_behind = false, .tell = nullptr, .saved = nullptr});
    FakeBackend b;
    b.key_at(200, keys::kEscape);
    b.key_at(5'000, keys::kDown);  // the menu's, not the choice's
    if (quit) {
      // Up from its first row is its last: quitting, as the window's close control does.
      b.key_at(6'000, keys::kUp), b.key_at(6'000, keys::kUp), b.key_at(6'100, keys::kEnter);
    } else {
      b.key_at(6'000, keys::kEscape);  // the menu closes: the choice is back, Continue still marked
      b.key_at(7'000, keys::kEnter);
      b.close_at(8'000);
    }
    s.play(b);
    EXPECT_TRUE(shows_text(shown_at(b, 100), kContinue));
    EXPECT_FALSE(shows_text(shown_at(b, 100), kQuitRow));
    EXPECT_TRUE(shows_text(shown_at(b, 5'500), kQuitRow)) << "the menu over the choice";
    EXPECT_TRUE(shows_text(shown_at(b, 5'500), kNewGame)) << "the choice under the menu";
    // The menu's pause saved nothing: the game had not started, and the save stays as it was.
    if (quit) {
      EXPECT_FALSE(s.continued());
      EXPECT_TRUE(store.writes.empty());
      EXPECT_EQ(store.save, old);
      EXPECT_TRUE(s.game().ui.quit_requested()) << "the game ended";
    } else {
      EXPECT_TRUE(shows_text(shown_at(b, 6'500), kContinue));
      EXPECT_FALSE(shows_text(shown_at(b, 6'500), kQuitRow));
      EXPECT_TRUE(s.continued()) << "Enter took the choice's Continue";
      ASSERT_FALSE(store.writes.empty());
      EXPECT_EQ(value_in(store.writes.front(), "Showing"), "Form3") << "the first save is the continued game's";
    }
  }
}

TEST(Saving, QuittingFromTheMenuSavesTheGameAsClosingTheWindowDoes) {
  const auto played = [](bool from_menu) {
    MemoryStore store;
    session::Session s;
    s.keep_saves({.store = &store, .write_behind = false, .tell = nullptr, .saved = nullptr});
    FakeBackend b;
    to_the_hub(b, s.game());
    for (int i = 0; i < 8; ++i) b.key_at(1'500 + 40 * i, keys::kRight);
    if (from_menu) {
      b.key_at(3'000, keys::kEscape), b.key_at(3'100, keys::kUp), b.key_at(3'200, keys::kEnter);
    } else {
      b.close_at(3'000);
    }
    EXPECT_TRUE(s.play(b));
    EXPECT_EQ(*store.save, saves::save_bytes(s.game())) << "the last save is the game as it ended";
    return value_in(*store.save, "Form3.Image1.Left") + " " + value_in(*store.save, "Clock");
  };
  EXPECT_EQ(played(true), played(false));
}

// A save made just as the hero enters the demon's arena, strong enough to win there.
std::string save_before_the_victory() {
  std::ifstream script(ORBOVARN_SOURCE_DIR "/tests/sim/full_game.sim");
  std::ostringstream out, err;
  commands::Interpreter sim(out, err, {});
  for (std::string line; std::getline(script, line) && line != "wait 20000";) sim.execute(line);
  EXPECT_EQ(sim.game().ui.active(), sim.game().Form11.screen);
  return saves::save_bytes(sim.game());
}

// A rising number of the feedback (a blow, gold, health) anywhere in the frame.
bool shows_a_number(const frontend::DrawList& frame) {
  for (const frontend::DrawCommand& c : frame.commands) {
    if (c.op != frontend::Op::Text) continue;
    for (const std::string_view sign : {frontend::texts::kPlus, frontend::texts::kMinus}) {
      if (c.text.size() > sign.size() && c.text.starts_with(sign) &&
          c.text.find_first_not_of("0123456789", sign.size()) == std::string::npos) {
        return true;
      }
    }
  }
  return false;
}

TEST(Saving, AContinuedGameStartsWithNoFeedbackOfItsJumpFromAFreshGame) {
  // The demon's arena, its hero far richer and stronger than a fresh game's: none of that was just gained.
  for (const auto start : {session::Preferences::Start::Continue, session::Preferences::Start::Ask}) {
    MemoryStore store;
    store.save = save_before_the_victory();
    session::Preferences preferences;
    preferences.start = start;
    session::Session s(preferences);
    s.keep_saves({.store = &store, .write_behind = false, .tell = nullptr, .saved = nullptr});
    FakeBackend b;
    if (start == session::Preferences::Start::Ask) b.key_at(100, keys::kEnter);
    b.close_at(400);
    s.play(b);
    ASSERT_TRUE(s.continued());
    for (const FakeBackend::Presented& p : b.presents) EXPECT_FALSE(shows_a_number(p.frame)) << "at " << p.at;
  }
}

TEST(Saving, TheVictoryIsNeverSavedMidHandlerAndClearsTheSave) {
  MemoryStore store;
  store.save = save_before_the_victory();
  session::Preferences preferences;
  preferences.start = session::Preferences::Start::Continue;
  session::Session s(preferences);
  s.keep_saves({.store = &store, .write_behind = false, .tell = nullptr, .saved = nullptr});
  store.watched = &s.game().ui;
  FakeBackend b;
  // The hero stands and fights; the box's OK is taken with Enter long after it opened.
  b.key_at(25'000, keys::kEnter);
  b.key_at(30'000, 'P');  // were the game still going, a pause would save it
  EXPECT_TRUE(s.play(b));
  EXPECT_TRUE(s.continued());
  EXPECT_EQ(s.game().ui.active(), nullptr) << "the game ended with the victory";
  EXPECT_FALSE(store.mid_handler);
  EXPECT_EQ(store.clears, 1);
  EXPECT_FALSE(store.save);
  EXPECT_FALSE(store.backup);
}

TEST(Saving, ASaveThatCannotBeWrittenIsToldOnceAndTheGamePlaysOn) {
  MemoryStore store;
  store.refusals = 1000;
  Told told;
  session::Session s;
  s.keep_saves({.store = &store, .write_behind = false, .tell = told.tell(), .saved = nullptr});
  FakeBackend b;
  a_while_on_the_hub(b, s.game());
  EXPECT_FALSE(s.play(b)) << "the last save could not be written";
  ASSERT_EQ(told.lines.size(), 1u);
  EXPECT_EQ(told.lines[0].first, SaveNews::CannotWrite);
  EXPECT_NE(told.lines[0].second.find("No space left"), std::string::npos) << told.lines[0].second;
  EXPECT_EQ(s.game().ui.active(), s.game().Form3.screen) << "played on to the hub";

  // Once it can be written again, the player hears so, and the end is saved.
  MemoryStore later;
  later.refusals = 2;
  Told told_later;
  session::Session t;
  t.keep_saves({.store = &later, .write_behind = false, .tell = told_later.tell(), .saved = nullptr});
  FakeBackend c;
  a_while_on_the_hub(c, t.game());
  EXPECT_TRUE(t.play(c));
  ASSERT_EQ(told_later.lines.size(), 2u);
  EXPECT_EQ(told_later.lines[1].first, SaveNews::WritesAgain);
  EXPECT_EQ(*later.save, saves::save_bytes(t.game()));
}

TEST(Saving, ABadSaveIsToldAndSetAsideAndANewGameStarts) {
  MemoryStore store;
  store.save = "orbovarn saved game\nformat 1\ncut off here";
  Told told;
  session::Session s;
  s.keep_saves({.store = &store, .write_behind = false, .tell = told.tell(), .saved = nullptr});
  FakeBackend b;
  b.close_at(100);
  s.play(b);
  ASSERT_EQ(told.lines.size(), 1u);
  EXPECT_EQ(told.lines[0].first, SaveNews::SetAsideNewGame);
  EXPECT_NE(told.lines[0].second.find("cut short"), std::string::npos) << told.lines[0].second;
  EXPECT_FALSE(s.continued());
  EXPECT_FALSE(shows_text(b.presents.front().frame, kContinue)) << "nothing to offer";
}

TEST(Saving, TheDesktopsWriterWritesTheNewestSaveOnItsThreadAndTheClearingAfterIt) {
  MemoryStore store;
  {
    session::BackgroundWriter writer(store, nullptr);
    for (int i = 0; i < 200; ++i) writer.put("save " + std::to_string(i));
    EXPECT_TRUE(writer.finish());
  }
  EXPECT_EQ(store.save, "save 199");
  EXPECT_FALSE(store.writes.empty());
  EXPECT_LE(store.writes.size(), 200u);
  {
    session::BackgroundWriter writer(store, nullptr);
    writer.put("the last before the victory");
    writer.clear();
    EXPECT_TRUE(writer.finish());
  }
  EXPECT_FALSE(store.save);
  EXPECT_EQ(store.clears, 1);
}

// The record's answers against the simulator's, as orbovarn-sim < FILE would give them.
std::string simulator_differences(const std::string& record) {
  std::istringstream in(record);
  std::ostringstream out, err;
  const int status = commands::run(in, out, err);
  std::string expected;
  std::istringstream lines(record);
  for (std::string line; std::getline(lines, line);) {
    if (line.starts_with("#> ")) expected += line.substr(3) + "\n";
  }
  if (status != 0) return "status " + std::to_string(status) + ": " + err.str();
  if (out.str() != expected) return "answers differ:\n--- recorded\n" + expected + "--- replayed\n" + out.str();
  return {};
}

TEST(Saving, ARecordOfAContinuedGameBeginsWithItsSaveAndReplaysInTheSimulatorAndTheWindow) {
  MemoryStore store;
  {
    session::Session first;
    first.keep_saves({.store = &store, .write_behind = false, .tell = nullptr, .saved = nullptr});
    FakeBackend b;
    to_the_hub(b, first.game());
    b.close_at(1'500);
    first.play(b);
  }
  session::Preferences preferences;
  preferences.start = session::Preferences::Start::Continue;
  session::Session continued(preferences);
  continued.keep_saves({.store = &store, .write_behind = false, .tell = nullptr, .saved = nullptr});
  std::ostringstream record;
  continued.record(record, /*check_every_input=*/true);
  FakeBackend b;
  b.key_at(100, keys::kDown);  // the hub's hero walks down towards the left portal, then into it
  for (int i = 0; i < 25; ++i) b.key_at(140 + 40 * i, keys::kLeft);
  b.close_at(3'500);
  continued.play(b);
  const std::string text = record.str();
  EXPECT_NE(text.find("\nresume b3Jib3Zhcm4g"), std::string::npos) << text.substr(0, 300);
  EXPECT_NE(text.find("screen\n#> Form6\n"), std::string::npos) << "the walk reached the scorpions' arena";
  EXPECT_EQ(simulator_differences(text), "");

  session::Session replayed;
  std::string error;
  ASSERT_TRUE(replayed.replay(text, error)) << error;
  FakeBackend quiet;
  replayed.play(quiet);
  EXPECT_TRUE(replayed.replay_faults().empty()) << replayed.replay_faults().front();
  EXPECT_EQ(saved(replayed.game()), saved(continued.game()));
}

}  // namespace
