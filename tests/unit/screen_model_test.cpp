// The screen model: the click rule, drawing order, radio groups, hints, switching and the message box.
#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include "headless/peer.h"
#include "ui/platform.h"

namespace {

using namespace ui;

// Two screens; A holds overlapping pictures, a label, a panel and radios
// that log their clicks.
struct ModelBench : headless::VirtualPlatform {
  // Names of the components whose handlers ran, in click order; a click that reaches no handler
  // leaves no entry.
  std::vector<std::string> clicks;
  Screen* a = nullptr;
  Screen* b = nullptr;
  std::vector<int> keys_a, keys_b;

  ModelBench() : VirtualPlatform(nullptr) {
    // Later pictures and labels lie over earlier ones. Hidden covers the upper left quarter of
    // Bottom, Disabled the upper right, and Over its lowest 30 pixels, so one point can test
    // several candidates.
    const Row rows_a[] = {
        picture("Bottom", 0, 0, 100, 100).on("BottomClick"),
        picture("Hidden", 0, 0, 50, 50).hidden().on("HiddenClick"),
        picture("Disabled", 50, 0, 50, 50).disabled().on("DisabledClick"),
        panel("Panel", 0, 80, 20, 20),
        picture("Over", 0, 70, 100, 30).on("OverClick"),
        label("Caption", 60, 60, 30, 10, "text"),
        radio("Radio1", 200, 0, 17, 17).on("Radio1Click"),
        radio("Radio2", 200, 30, 17, 17).on("Radio2Click"),
    };
    a = &ui.create_screen({.name = "A"}, rows_a);
    // Panel and Caption get no handler, so a click they take shows up as a missing entry.
    for (std::string_view n : {"Bottom", "Hidden", "Disabled", "Over", "Radio1", "Radio2"}) {
      // n is captured by value and views a string literal, so the handler stays valid after the
      // loop. The captured this ties the handlers to the bench's address.
      a->at(n).on_event = [this, n] { clicks.emplace_back(n); };
    }
    a->on_key = [this](int k) { keys_a.push_back(k); };
    b = &ui.create_screen({.name = "B", .has_menu = true}, {});
    b->on_key = [this](int k) { keys_b.push_back(k); };
    ui.show(*a);
  }
};

TEST(ClickRule, HiddenAndDisabledPicturesPassTheClickToTheEnabledOneBeneath) {
  ModelBench m;
  m.ui.click_at(10, 10);  // the hidden picture lies over Bottom
  m.ui.click_at(60, 10);  // the disabled one too
  EXPECT_EQ(m.clicks, (std::vector<std::string>{"Bottom", "Bottom"}));
}

TEST(ClickRule, TopmostInDrawingOrderWinsAndPanelsLieAboveEveryPicture) {
  ModelBench m;
  m.ui.click_at(50, 75);  // Over was created after Bottom
  m.ui.click_at(5, 85);   // the panel is under Over in creation order, yet above it
  m.ui.click_at(65, 65);  // the label takes the click and has no handler
  // Three clicks give one entry: the panel and the label each take theirs without logging, and
  // neither lets it through to a picture beneath.
  EXPECT_EQ(m.clicks, (std::vector<std::string>{"Over"}));

  m.a->send_to_back(m.a->at("Over"));
  m.ui.click_at(50, 75);
  m.a->bring_to_front(m.a->at("Over"));
  m.ui.click_at(50, 75);
  // The leading Over comes from the first click above; the other two entries are the same point
  // before and after the picture is raised again.
  EXPECT_EQ(m.clicks, (std::vector<std::string>{"Over", "Bottom", "Over"}));
}

TEST(ClickRule, PointsOutsideTheClientAreaReachNothing) {
  ModelBench m;
  // Bottom now spans -50 to 49, so the click at x = -10 would hit it if the client area were not
  // checked first, and x = 10 still does.
  m.a->at("Bottom").left = -50;  // partly off screen
  m.ui.click_at(-10, 10);
  m.ui.click_at(10, kClientHeight);
  EXPECT_TRUE(m.clicks.empty());
  m.ui.click_at(10, 10);
  EXPECT_EQ(m.clicks.size(), 1u);
}

TEST(DrawingOrder, BringToFrontAndSendToBackMoveWithinPicturesAndLabels) {
  ModelBench m;
  auto names = [&] {
    std::string s;
    for (const Component* c : m.a->drawing_order()) s += c->name + " ";
    return s;
  };
  // The panel and the radio buttons are created from the same rows but do not appear in this
  // order.
  EXPECT_EQ(names(), "Bottom Hidden Disabled Over Caption ");
  m.a->bring_to_front(m.a->at("Bottom"));
  m.a->send_to_back(m.a->at("Caption"));
  EXPECT_EQ(names(), "Caption Hidden Disabled Over Bottom ");
  m.a->bring_to_front(m.a->at("Panel"));  // not in the picture order: no change
  EXPECT_EQ(names(), "Caption Hidden Disabled Over Bottom ");
}

TEST(RadioGroup, AClickChecksItsButtonUnchecksTheOthersThenRaisesItsEvent) {
  ModelBench m;
  // Replaces the logging handler to read both flags from inside the event, which tells whether
  // they were set before it was raised. Radio2 keeps its own handler and logs its name.
  m.a->at("Radio1").on_event = [&] {
    m.clicks.push_back(m.a->at("Radio1").checked && !m.a->at("Radio2").checked ? "checked first" : "raised early");
  };
  m.ui.click_at(205, 5);
  m.ui.click_at(205, 35);
  EXPECT_EQ(m.clicks, (std::vector<std::string>{"checked first", "Radio2"}));
  EXPECT_FALSE(m.a->at("Radio1").checked);
  EXPECT_TRUE(m.a->at("Radio2").checked);
}

// Hints and clicks follow different rules: a disabled picture lets a click through but still shows
// its hint, and a visible picture without a hint blocks the one beneath.
TEST(Hints, ShowOnVisiblePicturesWithShowHintEvenWhenDisabled) {
  ModelBench m;
  Component& bottom = m.a->at("Bottom");
  bottom.hint = "gold:1000  atack+10";
  bottom.show_hint = true;
  EXPECT_EQ(m.ui.hint_at(10, 40), "gold:1000  atack+10");
  bottom.set_enabled(false);
  EXPECT_EQ(m.ui.hint_at(10, 40), "gold:1000  atack+10");
  EXPECT_EQ(m.ui.hint_at(10, 10), "gold:1000  atack+10") << "a hidden picture over it is passed over";
  EXPECT_EQ(m.ui.hint_at(50, 75), "") << "covered by a picture without a hint";
  bottom.show_hint = false;
  EXPECT_EQ(m.ui.hint_at(10, 40), "");
}

TEST(SwitchScreen, HidesAndDisablesTheSourceThenShowsAndEnablesTheTarget) {
  ModelBench m;
  // Disabled beforehand, so that the check after the switch proves the switch enabled it.
  m.b->enabled = false;
  m.ui.switch_screen(*m.a, *m.b);
  EXPECT_FALSE(m.a->visible);
  EXPECT_FALSE(m.a->enabled);
  EXPECT_TRUE(m.b->visible);
  EXPECT_TRUE(m.b->enabled);
  EXPECT_EQ(m.ui.active(), m.b);
  m.ui.key_down(39);
  m.ui.click_at(10, 10);  // A's pictures are not on the showing screen
  EXPECT_EQ(m.keys_b, std::vector<int>{39});
  EXPECT_TRUE(m.keys_a.empty());
  EXPECT_TRUE(m.clicks.empty());
  // The menu bar takes its height from the client area of B, the screen created with has_menu; A
  // keeps the full height.
  EXPECT_EQ(m.b->client_height(), kClientHeight - kMenuBarHeight);
  EXPECT_EQ(m.a->client_height(), kClientHeight);

  m.b->enabled = false;  // a disabled screen takes no input
  m.ui.key_down(37);
  EXPECT_EQ(m.keys_b, std::vector<int>{39});
}

// A message box host that lets time pass while the box is open, then
// dismisses it, as a player would.
struct WaitingHost final : ModalHost {
  ModelBench& m;
  int ticks_seen = 0;
  explicit WaitingHost(ModelBench& bench) : m(bench) {}
  // Runs while the call to ui.message is still in progress. The key and the click must be lost,
  // timers get 35 ms, and the box has to be dismissed before this returns.
  void run_message_loop() override {
    m.ui.key_down(40);  // input reaches only the box
    m.ui.click_at(10, 10);
    m.wait(35);
    m.ui.dismiss_message();
  }
};

TEST(MessageBox, TimersKeepTickingWhileItIsOpenAndInputReachesOnlyTheBox) {
  ModelBench m;
  int ticks = 0;
  const Row rows[] = {timer("T", 10, true, "TTimer")};
  // Screen C is never shown, yet its timer is expected to tick.
  m.ui.create_screen({.name = "C"}, rows).at("T").on_event = [&] { ++ticks; };
  WaitingHost host(m);
  m.ui.set_modal_host(&host);
  std::string seen;
  // Takes the place of the logging handler. A key leaking from the open box to A would call
  // message a second time from within the first.
  m.a->on_key = [&](int) {
    m.ui.message("you are win");
    seen = "returned";
  };
  m.ui.key_down(13);
  // With a period of 10, the 35 ms wait covers the ticks at 10, 20 and 30.
  EXPECT_EQ(ticks, 3);
  EXPECT_EQ(seen, "returned");
  EXPECT_FALSE(m.ui.message_open());
  EXPECT_TRUE(m.keys_b.empty());
  EXPECT_TRUE(m.clicks.empty());
}

TEST(Closing, TheWindowEndsTheGameAndClosingTheLastShowingScreenToo) {
  ModelBench m;
  m.ui.show(*m.b);  // both showing; B is active
  m.ui.close_screen(*m.b);
  EXPECT_FALSE(m.ui.quit_requested());
  EXPECT_EQ(m.ui.active(), m.a);
  m.ui.close_screen(*m.a);
  EXPECT_TRUE(m.ui.quit_requested());

  // The first bench has already asked to quit, so closing the window needs a new one to prove
  // anything.
  ModelBench fresh;
  fresh.ui.switch_screen(*fresh.a, *fresh.b);
  fresh.ui.close_window();
  EXPECT_TRUE(fresh.ui.quit_requested());
}

TEST(PictureCopy, IsAnIndependentValue) {
  static const unsigned char bytes[] = {0};
  const ImageAsset first{"first", ImageFormat::Bmp4, 1, 1, bytes};
  const ImageAsset second{"second", ImageFormat::Bmp4, 1, 1, bytes};
  ModelBench m;
  Component& from = m.a->at("Bottom");
  Component& to = m.a->at("Over");
  from.picture = Picture(&first);
  Platform::copy_picture(to, from);
  // The source changes after the copy, so a target that merely followed its source would now
  // report second.
  from.picture = Picture(&second);
  EXPECT_EQ(to.picture.name(), "first");
  Platform::copy_picture(to, m.a->at("Hidden"));  // copying a blank picture blanks the target
  EXPECT_TRUE(to.picture.empty());
  // A blank picture reports the name none, not an empty string.
  EXPECT_EQ(to.picture.name(), "none");
}

TEST(Layouts, ABrokenLayoutStopsTheGameAtStart) {
  VirtualClock clock;
  Platform ui{clock, nullptr};
  const Row twice[] = {picture("Image1", 0, 0, 1, 1), label("Image1", 0, 0, 1, 1, "")};
  // EXPECT_EXIT runs the statement in a child process, so the exit ends the child and not the test
  // run; the text is matched against its error output. The name clashes even though one row is a
  // picture and the other a label.
  EXPECT_EXIT(ui.create_screen({.name = "F"}, twice), testing::ExitedWithCode(1), "two components named Image1");
  const Row no_picture[] = {picture("Image1", 0, 0, 1, 1).shows("nothing")};
  EXPECT_EXIT(ui.create_screen({.name = "F"}, no_picture), testing::ExitedWithCode(1), "no picture nothing");
}

}  // namespace
