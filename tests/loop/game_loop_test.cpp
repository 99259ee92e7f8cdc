// The shared game loop on a scripted backend: tick and input order, hidden batches, stalls, the message box, redraws, pause, held keys, replays.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "frontend/game_loop.h"
#include "frontend/guide_card.h"
#include "frontend/key_repeat.h"
#include "tests/loop/fake_backend.h"
#include "ui/keys.h"
#include "ui/layout.h"

namespace loop_test {
namespace {

using frontend::InputEvent;
using Type = frontend::InputEvent::Type;

constexpr int kVkRight = ui::keys::kRight, kVkUp = ui::keys::kUp, kVkEnter = ui::keys::kEnter;

// Screen S shows, with timer A every 10 ms and a label; screen H is hidden,
// with timer B every 10 ms. Ticks and keys are logged with the game's time.
struct Stage {
  FakeBackend backend;
  ui::VirtualClock clock;
  ui::Platform platform{clock, nullptr};
  frontend::GameLoop loop{backend, platform, clock};
  std::vector<std::string> log;
  ui::Screen* shown = nullptr;
  ui::Screen* hidden = nullptr;

  explicit Stage(bool a_runs = true, bool b_runs = false) {
    const ui::Row shown_rows[] = {ui::timer("A", 10, a_runs, "ATimer"), ui::label("Label1", 10, 10, 200, 20, "x")};
    shown = &platform.create_screen({.name = "S"}, shown_rows);
    const ui::Row hidden_rows[] = {ui::timer("B", 10, b_runs, "BTimer")};
    hidden = &platform.create_screen({.name = "H"}, hidden_rows);
    shown->at("A").on_event = [this] { note("A"); };
    hidden->at("B").on_event = [this] { note("B"); };
    shown->on_key = [this](int key) { note("key" + std::to_string(key)); };
    platform.show(*shown);
    platform.set_modal_host(&loop);
  }
  void note(const std::string& what) { log.push_back(what + "@" + std::to_string(clock.now_ms())); }
  long count(const std::string& prefix) const {
    return std::count_if(log.begin(), log.end(), [&](const std::string& s) { return s.starts_with(prefix + "@"); });
  }
  // The game times at which the screen got key `vk`.
  std::vector<std::int64_t> presses(int vk) const {
    const std::string prefix = "key" + std::to_string(vk) + "@";
    std::vector<std::int64_t> at;
    for (const std::string& s : log) {
      if (s.starts_with(prefix)) at.push_back(std::stoll(s.substr(prefix.size())));
    }
    return at;
  }
};

// Game times from `first` to `last`, `every` apart.
std::vector<std::int64_t> every(std::int64_t first, std::int64_t last, std::int64_t step = frontend::KeyRepeat::kEveryMs) {
  std::vector<std::int64_t> times;
  for (std::int64_t t = first; t <= last; t += step) times.push_back(t);
  return times;
}
std::vector<std::int64_t> operator+(std::vector<std::int64_t> a, const std::vector<std::int64_t>& b) {
  a.insert(a.end(), b.begin(), b.end());
  return a;
}

TEST(GameLoop, TicksThatFellDueGoBeforeTheInputThatWokeTheLoopEachAtItsOwnMoment) {
  Stage s;
  s.backend.key_at(35, kVkRight);
  s.backend.close_at(60);
  s.loop.run();
  EXPECT_EQ(s.log, (std::vector<std::string>{"A@10", "A@20", "A@30", "key39@35", "A@40", "A@50", "A@60"}));
}

TEST(GameLoop, HiddenScreensTicksComeInBatchesYetEveryOneInItsOrder) {
  Stage s(/*a_runs=*/false, /*b_runs=*/true);
  s.backend.close_at(5000);
  s.loop.run();
  ASSERT_EQ(s.count("B"), 500);
  for (int i = 0; i < 500; ++i) ASSERT_EQ(s.log[i], "B@" + std::to_string(10 * (i + 1)));
  // Nothing shown changes: the loop wakes only for the batches.
  EXPECT_LE(s.backend.sleeps.size(), 7u);
  for (std::size_t i = 1; i + 1 < s.backend.sleeps.size(); ++i) {
    EXPECT_EQ(s.backend.sleeps[i] - s.backend.sleeps[i - 1], frontend::GameLoop::kHiddenTicksEveryMs);
  }
}

struct StallLog final : frontend::InputLog {
  std::vector<std::int64_t> lost;
  void input(std::int64_t, const frontend::Action&) override {}
  void hint(std::int64_t, frontend::Point, const std::string&) override {}
  void stalled(std::int64_t, std::int64_t ms) override { lost.push_back(ms); }
};

TEST(GameLoop, TimeTheProgramWasHeldUpIsNotPlayedAsABurstOfTicks) {
  Stage s;
  StallLog stalls;
  s.loop.set_input_log(&stalls);
  s.backend.stall_after = 200;
  s.backend.stall_ms = 5000;
  s.backend.key_at(5300, kVkRight);
  s.backend.close_at(5600);
  s.loop.run();
  ASSERT_EQ(stalls.lost.size(), 1u);
  EXPECT_EQ(stalls.lost[0], 5000);
  // The game went on from where it stood: 600 ms of real time played, 5000 not.
  EXPECT_EQ(s.count("A"), 60);
  EXPECT_EQ(s.clock.now_ms(), 600);
  EXPECT_EQ(std::find(s.log.begin(), s.log.end(), "key39@300") - s.log.begin(), 30) << "after A@300";
}

TEST(GameLoop, AMessageBoxRunsTheSameLoopNestedTicksIncludedUntilItIsDismissed) {
  Stage s(/*a_runs=*/false, /*b_runs=*/true);
  s.hidden->at("B").on_event = [&s] {
    s.note("B");
    if (s.clock.now_ms() == 50) {
      s.platform.message("you are win");
      s.note("after");
    }
  };
  s.backend.key_at(80, kVkRight);  // reaches only the box, and does not close it
  s.backend.key_at(120, kVkEnter);
  s.backend.close_at(140);
  s.loop.run();
  const auto at = [&s](const std::string& what) { return std::find(s.log.begin(), s.log.end(), what) - s.log.begin(); };
  EXPECT_EQ(s.count("key39"), 0);
  EXPECT_LT(at("B@110"), at("after@120")) << "ticks went on inside the box";
  EXPECT_LT(at("after@120"), at("B@130"));
  const bool box_shown = std::any_of(s.backend.presents.begin(), s.backend.presents.end(), [](const auto& p) {
    return std::any_of(p.frame.commands.begin(), p.frame.commands.end(),
                       [](const frontend::DrawCommand& c) { return c.text == "you are win"; });
  });
  EXPECT_TRUE(box_shown);
}

TEST(GameLoop, AFrameGoesUpOnlyWhenItChangesOrTheScreenLostItsPixels) {
  Stage s(/*a_runs=*/false);
  s.backend.pixels_kept = true;
  s.shown->on_key = [&s](int) { s.shown->at("Label1").caption = "changed"; };
  s.backend.at(100, {.type = Type::PointerMove, .pixel = {500, 500}});
  s.backend.key_at(200, kVkRight);
  s.backend.at(300, {.type = Type::Exposed});
  s.backend.at(400, {.type = Type::PictureReady});
  s.backend.close_at(500);
  s.loop.run();
  std::vector<std::int64_t> times;
  for (const auto& p : s.backend.presents) times.push_back(p.at - 10'000);
  EXPECT_EQ(times, (std::vector<std::int64_t>{0, 200, 300, 400})) << "the move changed nothing shown";
  ASSERT_EQ(s.backend.presents.size(), 4u);
  EXPECT_TRUE(s.backend.presents[0].changed.empty()) << "the first frame goes up whole";
  ASSERT_FALSE(s.backend.presents[1].changed.empty()) << "a changed caption, only where it is";
  EXPECT_LT(s.backend.presents[1].changed[0].w, 1024);
  EXPECT_TRUE(s.backend.presents[2].changed.empty()) << "exposed: drawn whole again";
  EXPECT_EQ(s.backend.title, "S");
}

TEST(GameLoop, APictureThatComesIsDrawnAgainOnlyWhereTheFrameShowsIt) {
  // A backend that keeps its pixels says which picture it finished making.
  static const ui::ImageAsset art{"art", ui::ImageFormat::Jpeg, 40, 30, {}};
  static const ui::ImageAsset elsewhere{"elsewhere", ui::ImageFormat::Jpeg, 40, 30, {}};
  Stage s(/*a_runs=*/false);
  s.backend.pixels_kept = true;
  ui::Component& image = s.shown->add("Image1", ui::Kind::Picture);
  image.picture = ui::Picture(&art);
  image.left = 300, image.top = 200, image.width = 40, image.height = 30;
  s.backend.at(100, {.type = Type::PictureReady, .picture = &art});
  s.backend.at(200, {.type = Type::PictureReady, .picture = &elsewhere});
  s.backend.at(300, {.type = Type::PictureReady});
  s.backend.close_at(400);
  s.loop.run();
  std::vector<std::int64_t> times;
  for (const auto& p : s.backend.presents) times.push_back(p.at - 10'000);
  EXPECT_EQ(times, (std::vector<std::int64_t>{0, 100, 300})) << "a picture the frame does not show changes nothing";
  ASSERT_EQ(s.backend.presents.size(), 3u);
  const auto& commands = s.backend.presents[0].frame.commands;
  const auto drawn = std::find_if(commands.begin(), commands.end(), [](const frontend::DrawCommand& c) {
    return c.op == frontend::Op::Picture && c.picture == &art;
  });
  ASSERT_NE(drawn, commands.end());
  EXPECT_EQ(s.backend.presents[1].changed, std::vector<frontend::Rect>{drawn->rect}) << "only where it shows";
  EXPECT_TRUE(s.backend.presents[2].changed.empty()) << "a picture not named: drawn whole again";
}

bool shows_pause(const FakeBackend& b) {
  const auto& cmds = b.presents.back().frame.commands;
  return std::any_of(cmds.begin(), cmds.end(), [](const frontend::DrawCommand& c) { return c.text == "Пауза"; });
}

TEST(GameLoop, PauseStopsTheGamesClockLetsNoInputThroughAndResumesWithoutABurst) {
  struct Case {
    const char* what;
    InputEvent pause, resume;
  };
  const Case cases[] = {
      {"P", {.type = Type::KeyDown, .key = frontend::GameLoop::kVkP}, {.type = Type::KeyDown, .key = frontend::GameLoop::kVkP}},
      {"Pause", {.type = Type::KeyDown, .key = frontend::GameLoop::kVkPause}, {.type = Type::KeyDown, .key = frontend::GameLoop::kVkPause}},
      {"away", {.type = Type::Away}, {.type = Type::Back}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Stage s(/*a_runs=*/true, /*b_runs=*/true);
    bool banner_while_paused = false;
    s.backend.at(100, c.pause);
    s.backend.key_at(5000, kVkRight);  // lost: paused
    s.backend.click_at(6000, {20, 20});
    s.backend.at(30'000, c.resume);
    s.backend.close_at(30'100);
    s.loop.run();
    EXPECT_EQ(s.count("key39"), 0);
    EXPECT_EQ(s.count("A"), 20) << "100 ms before the pause and 100 after: 30 s paused played nothing";
    EXPECT_EQ(s.count("B"), 20) << "hidden screens' timers stop too";
    EXPECT_EQ(s.clock.now_ms(), 200);
    // The frame shown during the pause carried the banner.
    for (const auto& p : s.backend.presents) {
      if (p.at >= 10'100 && p.at < 40'000) {
        banner_while_paused = std::any_of(p.frame.commands.begin(), p.frame.commands.end(),
                                          [](const frontend::DrawCommand& d) { return d.text == "Пауза"; });
      }
    }
    EXPECT_TRUE(banner_while_paused);
    EXPECT_FALSE(shows_pause(s.backend)) << "gone once resumed";
  }
}

TEST(GameLoop, AwayAndBackDoNotUndoThePlayersOwnPause) {
  Stage s;
  s.backend.key_at(100, frontend::GameLoop::kVkP);
  s.backend.at(200, {.type = Type::Away});
  s.backend.at(300, {.type = Type::Back});
  s.backend.close_at(1000);
  s.loop.run();
  EXPECT_EQ(s.clock.now_ms(), 100);
  EXPECT_TRUE(s.loop.paused());
}

// Whether a frame shows the card that teaches the game (its title, in the game's own language).
bool shows_card(const frontend::DrawList& frame) {
  return std::any_of(frame.commands.begin(), frame.commands.end(),
                     [](const frontend::DrawCommand& d) { return d.text == "Как играть"; });
}

TEST(GameLoop, TheCardHoldsTheGameUntilAnyKeyOrClickClosesItAndNothingElse) {
  const ui::NoteLine lines[] = {{{"Героем ходят стрелками на клавиатуре.", {}, {}}}};
  for (const bool by_key : {true, false}) {
    Stage s;
    s.platform.set_guide(lines);
    int read = 0;
    s.loop.set_on_guide_read([&read] { ++read; });
    s.loop.show_guide();
    if (by_key) {
      s.backend.key_at(5000, kVkRight);
    } else {
      s.backend.click_at(5000, {20, 20});
    }
    s.backend.key_at(5100, kVkRight);
    s.backend.close_at(5200);
    s.loop.run();
    // Five seconds on the card played nothing; the input that closed it reached nothing.
    EXPECT_EQ(s.clock.now_ms(), 200);
    EXPECT_EQ(s.count("A"), 20);
    EXPECT_EQ(s.count("key39"), 1) << "only the key after the card reached the screen";
    EXPECT_NE(std::find(s.log.begin(), s.log.end(), "key39@100"), s.log.end());
    EXPECT_EQ(read, 1);
    ASSERT_FALSE(s.backend.presents.empty());
    EXPECT_TRUE(shows_card(s.backend.presents.front().frame));
    EXPECT_FALSE(shows_card(s.backend.presents.back().frame));
    // No pause banner over it: the card is not a pause of the player's.
    const auto& first = s.backend.presents.front().frame.commands;
    EXPECT_TRUE(std::none_of(first.begin(), first.end(), [](const frontend::DrawCommand& c) { return c.text == "Пауза"; }));
  }
}

TEST(GameLoop, AScreenThatOffersTheCardShowsItFromItsOwnButton) {
  Stage s;
  const ui::Row rows[] = {ui::label("Label1", 10, 10, 200, 20, "help")};
  ui::Screen& help = s.platform.create_screen({.name = "Help", .offers_guide = true}, rows);
  s.platform.switch_screen(*s.shown, help);
  const frontend::Rect button = frontend::guide_button();
  s.backend.click_at(100, {button.x + button.w / 2, button.y + button.h / 2});
  s.backend.close_at(400);
  s.loop.run();
  EXPECT_TRUE(s.loop.guide_showing());
  EXPECT_TRUE(shows_card(s.backend.presents.back().frame));
  EXPECT_EQ(s.clock.now_ms(), 100) << "the game waits while the card shows";
}

TEST(HeldKeys, ADirectionStepsAtOnceThenAfterTheDelayThenSteadilyUntilLetGo) {
  static_assert(frontend::KeyRepeat::kDelayMs == 300 && frontend::KeyRepeat::kEveryMs == 50, "the times below");
  struct Case {
    const char* what;
    void (*input)(FakeBackend&);
    int key;
    std::vector<std::int64_t> presses;
  };
  const Case cases[] = {
      {"a tap", [](FakeBackend& b) { b.hold(100, kVkRight, 80); }, kVkRight, {100}},
      {"held just short of the delay", [](FakeBackend& b) { b.hold(100, kVkRight, 299); }, kVkRight, {100}},
      {"held", [](FakeBackend& b) { b.hold(100, kVkRight, 480); }, kVkRight, {100, 400, 450, 500, 550}},
      {"held, the system repeating it too",
       [](FakeBackend& b) {
         b.hold(100, kVkRight, 480);
         for (std::int64_t t = 200; t < 580; t += 33) b.repeat_at(t, kVkRight);
       },
       kVkRight, {100, 400, 450, 500, 550}},
      {"a key that is not a direction, held",
       [](FakeBackend& b) {
         b.hold(100, kVkEnter, 480);
         for (std::int64_t t = 200; t < 580; t += 33) b.repeat_at(t, kVkEnter);
       },
       kVkEnter, {100}},
      {"two taps", [](FakeBackend& b) { b.key_at(100, kVkRight), b.key_at(150, kVkRight); }, kVkRight, {100, 150}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Stage s;
    c.input(s.backend);
    s.backend.close_at(2000);
    s.loop.run();
    EXPECT_EQ(s.presses(c.key), c.presses);
    EXPECT_EQ(s.clock.now_ms(), 2000);
  }
  // A step goes after the ticks due by its moment, as any input does.
  Stage s;
  s.backend.hold(100, kVkRight, 480);
  s.backend.close_at(600);
  s.loop.run();
  const auto at = [&s](const std::string& what) { return std::find(s.log.begin(), s.log.end(), what) - s.log.begin(); };
  EXPECT_EQ(at("key39@400"), at("A@400") + 1);
}

TEST(HeldKeys, TheNewestDirectionRepeatsAndLetGoTheOneHeldBeforeGoesOnAfterTheDelay) {
  Stage s;
  s.backend.hold(100, kVkRight, 900);
  s.backend.hold(520, kVkUp, 140);
  s.backend.close_at(2000);
  s.loop.run();
  EXPECT_EQ(s.presses(kVkUp), (std::vector<std::int64_t>{520}));
  EXPECT_EQ(s.presses(kVkRight), (std::vector<std::int64_t>{100, 400, 450, 500, 960}));
}

TEST(HeldKeys, AKeyLetGoWhileItsPressHasAMessageBoxOpenIsLetGo) {
  Stage s;
  bool boxed = false;
  s.shown->on_key = [&s, &boxed](int key) {
    s.note("key" + std::to_string(key));
    if (!boxed) {
      boxed = true;
      s.platform.message("you are win");  // the nested loop hears the key come up
    }
  };
  s.backend.hold(100, kVkRight, 100);
  s.backend.key_at(400, kVkEnter);
  s.backend.close_at(2000);
  s.loop.run();
  EXPECT_EQ(s.presses(kVkRight), (std::vector<std::int64_t>{100}));
}

TEST(HeldKeys, NothingStepsWhilePausedAndTheHeldDirectionGoesOnOnceResumed) {
  Stage s;
  s.backend.hold(100, kVkRight, 5000);
  s.backend.key_at(520, frontend::GameLoop::kVkP);
  s.backend.key_at(4000, frontend::GameLoop::kVkP);
  s.backend.close_at(6000);
  s.loop.run();
  // Paused from game time 520 for 3480 ms: let go at real 5100 is game time 1620.
  EXPECT_EQ(s.presses(kVkRight), (std::vector<std::int64_t>{100, 400, 450, 500} + every(550, 1600)));
}

TEST(HeldKeys, AKeyHeldAsTheKeyboardGoesElsewhereStopsRepeating) {
  const InputEvent gone[] = {{.type = Type::Away}, {.type = Type::KeysLost}};
  for (const InputEvent& event : gone) {
    SCOPED_TRACE(event.type == Type::Away ? "focus lost" : "keys lost");
    Stage s;
    // No key up ever comes.
    s.backend.at(100, {.type = Type::KeyDown, .key = kVkRight});
    s.backend.at(520, event);
    s.backend.at(1000, {.type = Type::Back});
    s.backend.close_at(3000);
    s.loop.run();
    EXPECT_EQ(s.presses(kVkRight), (std::vector<std::int64_t>{100, 400, 450, 500}));
    EXPECT_FALSE(s.loop.paused());
  }
}

TEST(HeldKeys, PauseTogglesOnAFreshPressNeverOnTheSystemsRepeat) {
  Stage s;
  s.backend.hold(100, frontend::GameLoop::kVkP, 1910);
  for (std::int64_t t = 600; t < 2000; t += 33) s.backend.repeat_at(t, frontend::GameLoop::kVkP);
  s.backend.close_at(2500);
  s.loop.run();
  EXPECT_TRUE(s.loop.paused());
  EXPECT_EQ(s.clock.now_ms(), 100);

  Stage again;
  again.backend.hold(100, frontend::GameLoop::kVkPause, 1910);
  for (std::int64_t t = 600; t < 2000; t += 33) again.backend.repeat_at(t, frontend::GameLoop::kVkPause);
  again.backend.key_at(2500, frontend::GameLoop::kVkPause);  // pressed anew: resumes
  again.backend.close_at(3000);
  again.loop.run();
  EXPECT_FALSE(again.loop.paused());
  EXPECT_EQ(again.clock.now_ms(), 600);
}

// A replay's lines at given game times, each noted as it runs.
struct LinesAt final : frontend::ScriptedInput {
  Stage& stage;
  std::vector<std::int64_t> at;
  std::size_t next = 0;
  LinesAt(Stage& s, std::vector<std::int64_t> times) : stage(s), at(std::move(times)) {}
  std::int64_t next_at() const override { return next < at.size() ? at[next] : -1; }
  void run_next() override {
    stage.note("line");
    ++next;
  }
};

TEST(Replays, PlayOnWhileThePlayerIsAwayAndPauseOnceOverIfTheyStillAre) {
  Stage s;
  LinesAt lines(s, {1000, 2000});
  s.loop.set_script(&lines);
  s.backend.at(500, {.type = Type::Away});
  s.backend.close_at(10'000);
  s.loop.run();
  EXPECT_EQ(s.count("line"), 2);
  EXPECT_EQ(s.log.back(), "line@2000") << "paused as the record ended";
  EXPECT_EQ(s.clock.now_ms(), 2000);
  EXPECT_TRUE(s.loop.paused());
}

TEST(Replays, PauseByPAndResumeWhereTheyStood) {
  Stage s;
  LinesAt lines(s, {1000, 2000});
  s.loop.set_script(&lines);
  s.backend.key_at(500, frontend::GameLoop::kVkP);
  s.backend.key_at(3000, frontend::GameLoop::kVkP);
  s.backend.close_at(10'000);
  s.loop.run();
  const auto at = [&s](const std::string& what) { return std::find(s.log.begin(), s.log.end(), what) - s.log.begin(); };
  EXPECT_LT(at("line@1000"), static_cast<long>(s.log.size()));
  EXPECT_LT(at("line@2000"), static_cast<long>(s.log.size()));
  EXPECT_EQ(s.clock.now_ms(), 7500) << "2500 ms paused";
}

}  // namespace
}  // namespace loop_test
