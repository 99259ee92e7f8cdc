// A gamepad through the shared loop on a scripted backend: held arrows from the d-pad and the stick, the cursor, A's click, Start, B and the d-pad in the menu, unplugging.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "frontend/game_loop.h"
#include "frontend/gamepad.h"
#include "tests/loop/fake_backend.h"
#include "ui/keys.h"
#include "ui/layout.h"

namespace loop_test {
namespace {

using frontend::InputEvent;
using frontend::PadAxis;
using frontend::PadButton;
using Type = frontend::InputEvent::Type;

// Every action that reached the game but the closing, as a recording sees it.
struct Actions final : frontend::InputLog {
  std::vector<frontend::Action> seen;
  void input(std::int64_t, const frontend::Action& action) override {
    if (action.kind != frontend::Action::Kind::Close) seen.push_back(action);
  }
  void hint(std::int64_t, frontend::Point, const std::string&) override {}
  void stalled(std::int64_t, std::int64_t) override {}
};

// A screen with nothing that ticks, a picture that takes clicks and one that
// does not; keys and clicks are logged with the game's time.
struct Stage {
  FakeBackend backend;
  ui::VirtualClock clock;
  ui::Platform platform{clock, nullptr};
  frontend::GameLoop loop{backend, platform, clock};
  Actions actions;
  std::vector<std::int64_t> keys[256];
  std::vector<std::int64_t> clicks;

  Stage() {
    const ui::Row rows[] = {ui::picture("Item", 580, 350, 50, 50), ui::picture("Backdrop", 0, 0, 1024, 744)};
    ui::Screen& s = platform.create_screen({.name = "S"}, rows);
    s.at("Item").on_event = [this] { clicks.push_back(clock.now_ms()); };
    s.bring_to_front(s.at("Item"));
    s.on_key = [this](int key) { keys[key & 255].push_back(clock.now_ms()); };
    platform.show(s);
    platform.set_modal_host(&loop);
    loop.set_input_log(&actions);
  }
  void pad(std::int64_t ms, PadButton b, bool down) {
    backend.at(ms, {.type = down ? Type::PadDown : Type::PadUp, .button = b});
  }
  void press(std::int64_t ms, PadButton b) { pad(ms, b, true), pad(ms, b, false); }
  void stick(std::int64_t ms, PadAxis a, int value) { backend.at(ms, {.type = Type::PadAxis, .axis = a, .value = value}); }
  void run(std::int64_t close_ms) {
    backend.close_at(close_ms);
    loop.run();
  }
};

constexpr int kRight = ui::keys::kRight, kUp = ui::keys::kUp;

TEST(Gamepad, TheDpadAndTheLeftStickWalkAsAnArrowHeldAndTheLoopRepeatsIt) {
  // The same arrow held on the keyboard from 100 to 500 ms.
  Stage keyboard;
  keyboard.backend.hold(100, kRight, 400);
  keyboard.run(1000);
  const std::vector<std::int64_t> held = keyboard.keys[kRight];
  ASSERT_EQ(held, (std::vector<std::int64_t>{100, 400, 450, 500}));

  struct Case {
    const char* what;
    void (*input)(Stage&);
    int key;
    std::vector<std::int64_t> presses;
  };
  const Case cases[] = {
      {"the d-pad", [](Stage& s) { s.pad(100, PadButton::Right, true), s.pad(500, PadButton::Right, false); }, kRight,
       held},
      {"the stick pushed right", [](Stage& s) { s.stick(100, PadAxis::LeftX, 800), s.stick(500, PadAxis::LeftX, 0); },
       kRight, held},
      {"eased back but not far enough to stop",
       [](Stage& s) {
         s.stick(100, PadAxis::LeftX, 800), s.stick(300, PadAxis::LeftX, 400), s.stick(500, PadAxis::LeftX, 0);
       },
       kRight, held},
      {"up and a little right: the way pushed most",
       [](Stage& s) {
         s.stick(100, PadAxis::LeftY, -700), s.stick(100, PadAxis::LeftX, 600);
         s.stick(500, PadAxis::LeftX, 0), s.stick(500, PadAxis::LeftY, 0);
       },
       kUp, held},
      {"pushed too little", [](Stage& s) { s.stick(100, PadAxis::LeftX, 450), s.stick(500, PadAxis::LeftX, 0); },
       kRight, {}},
      {"with a shoulder held the stick moves the cursor instead",
       [](Stage& s) {
         s.pad(50, PadButton::LeftShoulder, true);
         s.stick(100, PadAxis::LeftX, 800), s.stick(500, PadAxis::LeftX, 0);
       },
       kRight, {}},
      {"unplugged while walking: it stops at once",
       [](Stage& s) { s.stick(100, PadAxis::LeftX, 800), s.backend.at(350, {.type = Type::PadGone}); }, kRight, {100}},
  };
  for (const Case& c : cases) {
    Stage s;
    c.input(s);
    s.run(1000);
    EXPECT_EQ(s.keys[c.key], c.presses) << c.what;
    // Each step is a key press of the game's, recorded as the key it is.
    const auto keys = std::count_if(s.actions.seen.begin(), s.actions.seen.end(),
                                    [&](const frontend::Action& a) { return a.kind == frontend::Action::Kind::Key; });
    EXPECT_EQ(keys, static_cast<long>(c.presses.size())) << c.what;
  }
}

// Whether the frame draws the cursor's outline at logical point `tip` (the window is the picture's own size).
bool draws_cursor_at(const frontend::DrawList& frame, frontend::Point tip) {
  return std::any_of(frame.commands.begin(), frame.commands.end(), [&](const frontend::DrawCommand& c) {
    return c.op == frontend::Op::Fill && c.rect.x == tip.x && c.rect.y == tip.y && c.colour == ui::Color{0, 0, 0};
  });
}

TEST(Gamepad, TheRightStickMovesTheCursorOnRealTimeAndAClicksWhereItPointsAsTheMouseWould) {
  Stage s;
  // Full travel for a tenth of a second: 90 logical points right of the middle.
  s.stick(100, PadAxis::RightX, 1000);
  s.stick(200, PadAxis::RightX, 0);
  s.press(300, PadButton::A);
  s.run(1000);
  EXPECT_EQ(s.loop.pad_cursor(), (frontend::Point{602, 372}));
  EXPECT_TRUE(s.loop.pad_cursor_shown());
  EXPECT_EQ(s.clicks, (std::vector<std::int64_t>{300}));
  ASSERT_EQ(s.actions.seen.size(), 1u);
  EXPECT_EQ(s.actions.seen[0].kind, frontend::Action::Kind::Click);
  EXPECT_EQ(s.actions.seen[0].client, (frontend::Point{602, 372})) << "recorded as the click it is";
  ASSERT_FALSE(s.backend.presents.empty());
  EXPECT_TRUE(draws_cursor_at(s.backend.presents.back().frame, {602, 372}));
  // The loop woke by itself only while the stick pushed the cursor, a step at a time.
  std::vector<std::int64_t> timed;
  for (const std::int64_t t : s.backend.sleeps) {
    if (t >= 0) timed.push_back(t - 10'000);
  }
  ASSERT_GE(timed.size(), 6u);
  EXPECT_GT(timed.front(), 100);
  EXPECT_LE(timed.back(), 200 + frontend::Gamepad::kStepMs);
}

TEST(Gamepad, ALeftStickWithAShoulderHeldMovesTheCursorTooAndAPressOffTheItemClicksNothingThere) {
  Stage s;
  s.pad(50, PadButton::RightShoulder, true);
  s.stick(100, PadAxis::LeftY, -1000);
  s.stick(200, PadAxis::LeftY, 0);
  s.press(300, PadButton::A);
  s.run(1000);
  EXPECT_EQ(s.loop.pad_cursor(), (frontend::Point{512, 282}));
  EXPECT_TRUE(s.clicks.empty()) << "the backdrop took it";
  EXPECT_TRUE(s.keys[kUp].empty());
}

TEST(Gamepad, StartOpensTheMenuTheCursorMovesWhileItHoldsTheGameAndBClosesIt) {
  Stage s;
  s.press(100, PadButton::Start);
  s.stick(200, PadAxis::RightX, 1000);
  s.stick(300, PadAxis::RightX, 0);
  s.press(500, PadButton::B);
  s.press(600, PadButton::A);
  s.run(1000);
  EXPECT_EQ(s.loop.pad_cursor(), (frontend::Point{602, 372})) << "it moved while the game stood";
  EXPECT_EQ(s.clicks, (std::vector<std::int64_t>{200})) << "the game's clock stood from 100 to 500";
  EXPECT_FALSE(s.loop.menu_open());
  EXPECT_FALSE(s.loop.paused());
}

TEST(Gamepad, InTheMenuTheDpadMovesTheMarkAChoosesAndNoArrowIsBoundByAccident) {
  Stage s;
  std::vector<frontend::PlayerSettings> told;
  s.loop.use_settings({}, [&told](const frontend::PlayerSettings& now) { told.push_back(now); });
  s.press(100, PadButton::Start);
  // Continue, Guide, Keys: the keys' page is two rows down, Up's first key its first row.
  s.press(110, PadButton::Down), s.press(120, PadButton::Down), s.press(130, PadButton::A);
  s.press(140, PadButton::A);
  s.press(145, PadButton::Down);  // a pad's direction is the menu's, never a key to bind
  s.backend.at(150, {.type = Type::KeyDown, .key = 'I'});
  s.backend.at(150, {.type = Type::KeyUp, .key = 'I'});
  s.press(160, PadButton::B);  // the keys' page
  s.press(170, PadButton::B);  // the menu
  s.backend.at(200, {.type = Type::KeyDown, .key = 'I'});
  s.backend.at(201, {.type = Type::KeyUp, .key = 'I'});
  s.run(500);
  EXPECT_FALSE(s.loop.menu_open());
  ASSERT_EQ(told.size(), 1u);
  EXPECT_EQ(told.back().keys.key({frontend::Direction::Up, 0}), 'I');
  EXPECT_EQ(s.keys[kUp], (std::vector<std::int64_t>{130})) << "I walks up once the menu is closed (70 ms of it unplayed)";
  EXPECT_TRUE(s.keys[ui::keys::kDown].empty());
}

TEST(Gamepad, AnyButtonClosesTheCardAndDoesNothingElse) {
  for (const PadButton b : {PadButton::A, PadButton::Start, PadButton::B, PadButton::Right}) {
    Stage s;
    s.loop.show_guide();
    s.press(100, b);
    s.run(1000);
    EXPECT_FALSE(s.loop.guide_showing()) << static_cast<int>(b);
    EXPECT_FALSE(s.loop.paused()) << static_cast<int>(b);
    EXPECT_TRUE(s.actions.seen.empty()) << static_cast<int>(b);
  }
}

TEST(Gamepad, TheMouseTakesTheCursorAwayAndThePadGoesOnFromWhereTheMouseLeftIt) {
  Stage s;
  s.stick(100, PadAxis::RightX, 1000);
  s.stick(200, PadAxis::RightX, 0);
  s.backend.at(300, {.type = Type::PointerMove, .pixel = {100, 100}});
  s.run(400);
  EXPECT_FALSE(s.loop.pad_cursor_shown());
  EXPECT_FALSE(draws_cursor_at(s.backend.presents.back().frame, s.loop.pad_cursor()));

  Stage again;
  again.backend.at(50, {.type = Type::PointerMove, .pixel = {100, 100}});
  again.stick(100, PadAxis::RightY, 1000);
  again.stick(200, PadAxis::RightY, 0);
  again.run(400);
  EXPECT_EQ(again.loop.pad_cursor(), (frontend::Point{100, 190}));
  EXPECT_TRUE(again.loop.pad_cursor_shown());
}

TEST(Gamepad, APadAtRestOrNoneWakesTheLoopNoMoreThanBefore) {
  for (const bool pad : {false, true}) {
    Stage s;
    if (pad) {
      s.stick(100, PadAxis::RightX, frontend::Gamepad::kDeadZone - 10);
      s.stick(200, PadAxis::LeftY, 300);
      s.pad(300, PadButton::X, true);
    }
    s.run(5000);
    EXPECT_TRUE(std::all_of(s.backend.sleeps.begin(), s.backend.sleeps.end(), [](std::int64_t t) { return t == -1; }))
        << (pad ? "a pad at rest" : "no pad");
  }
}

}  // namespace
}  // namespace loop_test
