// The same timed input played through the loop and recorded, then given to the simulator: the same game, event by event.
#include <gtest/gtest.h>

#include <sstream>
#include <string>

#include "assets/catalog.h"
#include "frontend/game_loop.h"
#include "screens/game.h"
#include "commands/interpreter.h"
#include "commands/replay.h"
#include "frontend/session/recorder.h"
#include "frontend/session/replay_input.h"
#include "tests/loop/fake_backend.h"
#include "ui/keys.h"
#include "values/game_values.h"

namespace loop_test {
namespace {

using Type = frontend::InputEvent::Type;
constexpr int kVkLeft = ui::keys::kLeft, kVkRight = ui::keys::kRight, kVkDown = ui::keys::kDown, kVkUp = ui::keys::kUp,
              kVkEnter = ui::keys::kEnter;

// The game in the loop, recorded, with the state written down before every
// input too: the simulator replaying the record must answer the same at each.
struct RecordedGame {
  FakeBackend backend;
  ui::VirtualClock clock;
  ui::Platform platform{clock, assets::find};
  frontend::GameLoop loop{backend, platform, clock};
  Game game{platform};
  std::ostringstream record;
  session::Recorder recorder{record, game, /*check_every_input=*/true};

  RecordedGame() {
    platform.set_modal_host(&loop);
    loop.set_input_log(&recorder);
  }
  void play() {
    loop.run();
    recorder.writer().finish();
  }
};

// Runs a record in the simulator; empty when every answer is the one written in it.
std::string replay_differences(const std::string& record) {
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

TEST(SameGame, InputTimedByTheLoopPlaysTheSameGameInTheSimulator) {
  RecordedGame g;
  FakeBackend& b = g.backend;
  // The splash's button by Enter, a class by the pointer, the hub by Enter,
  // then down and left into the scorpions' arena and right through it, a key
  // every 40 ms while the arenas' timers run and the scorpions fight.
  b.key_at(300, kVkEnter);
  b.click_at(700, {g.game.Form2.screen->at("RadioButton1").left + 5, g.game.Form2.screen->at("RadioButton1").top + 5});
  b.key_at(900, kVkEnter);
  std::int64_t t = 1200;
  b.key_at(t, kVkDown);
  for (int i = 0; i < 25; ++i) b.key_at(t += 40, kVkLeft);
  for (int i = 0; i < 51; ++i) b.key_at(t += 40, kVkRight);
  b.at(t + 100, {.type = Type::PointerMove, .pixel = {10, 10}});
  b.close_at(t + 3000);
  g.play();
  ASSERT_NE(g.record.str().find("screen\n#> Form6\n"), std::string::npos) << "the walk reached the scorpions' arena";
  EXPECT_EQ(replay_differences(g.record.str()), "");
}

TEST(SameGame, AHeldArrowsStepsAreRecordedAsTheKeyPressesTheyAre) {
  RecordedGame g;
  FakeBackend& b = g.backend;
  b.key_at(300, kVkEnter);
  b.click_at(700, {g.game.Form2.screen->at("RadioButton1").left + 5, g.game.Form2.screen->at("RadioButton1").top + 5});
  b.key_at(900, kVkEnter);
  b.key_at(1200, kVkDown);
  // Held 1.49 s: the press and 24 steps (at 300, 350 ... 1450 ms), into the scorpions' arena; then
  // right for 1.99 s, the press and 34 steps, with the system's own repeats beside, which change nothing.
  b.hold(1300, kVkLeft, 1490);
  b.hold(3000, kVkRight, 1990);
  for (std::int64_t t = 3500; t < 5000; t += 30) b.repeat_at(t, kVkRight);
  b.close_at(6000);
  g.play();
  const std::string record = g.record.str();
  const auto lines = [&record](const std::string& line) {
    std::size_t n = 0;
    for (std::size_t at = record.find(line); at != std::string::npos; at = record.find(line, at + 1)) ++n;
    return n;
  };
  EXPECT_EQ(lines("\nkey 37\n"), 25u);
  EXPECT_EQ(lines("\nkey 39\n"), 35u);
  ASSERT_NE(record.find("screen\n#> Form6\n"), std::string::npos) << "the walk reached the scorpions' arena";
  EXPECT_EQ(replay_differences(record), "");
}

TEST(SameGame, AGameWonWhileAnotherArenasPursuitRunsReplaysTheSame) {
  // The slimes chase from the start until the hero meets them, which this
  // hero never does: their pursuit ticks on while the victory's box is open.
  // A human who beats the demon at a blow, chosen by a prelude played first
  // in the loop (as a replay is) and written before the record for the simulator.
  const std::string prelude = "click Button1\nclick RadioButton1\nclick Button1\nset HeroAttack 1000000\n";
  RecordedGame g;
  commands::TextBytes prelude_bytes(prelude);
  commands::RecordReader prelude_reader(prelude_bytes);
  commands::Replay prelude_replay(g.game, prelude_reader);
  session::ReplayInput prelude_input(prelude_replay);
  g.loop.set_script(&prelude_input);
  FakeBackend& b = g.backend;
  // Through the hub's centre portal and on to the demon.
  std::int64_t t = 300;
  for (int i = 0; i < 3; ++i) b.key_at(t += 40, kVkRight);
  for (int i = 0; i < 20; ++i) b.key_at(t += 40, kVkUp);
  b.key_at(t + 5000, kVkEnter);  // the box's OK, long after it opened
  b.close_at(t + 6000);          // should the game go on
  g.play();
  const std::string record = g.record.str();
  ASSERT_NE(record.find("message\n#> you are win\nok\n"), std::string::npos) << record;
  ASSERT_EQ(values::find(g.game, "Form9.Timer1.Enabled")->text(), "true") << "the slimes' pursuit ran to the end";
  EXPECT_EQ(replay_differences(prelude + record), "");
}

TEST(SameGame, ADifferentGameIsCaught) {
  RecordedGame g;
  g.backend.key_at(300, kVkEnter);
  g.backend.close_at(500);
  g.play();
  std::string record = g.record.str();
  const auto at = record.find("#> Form2");
  ASSERT_NE(at, std::string::npos);
  record.replace(at, 8, "#> Form1");
  EXPECT_NE(replay_differences(record), "");
}

}  // namespace
}  // namespace loop_test
