// A frame's list of drawing commands: it changes with everything a frame shows and with nothing else.
#include <gtest/gtest.h>

#include <functional>
#include <string_view>
#include <vector>

#include "frontend/damage.h"
#include "frontend/frame.h"
#include "tests/sdl/offscreen.h"
#include "tests/sdl/stage.h"
#include "ui/layout.h"

namespace desktop_test {
namespace {

using namespace ui;

// Texts are 7 pixels a byte wide and 15 high.
struct ByteWidths final : frontend::TextMeasure {
  // The face and the size are ignored, so making a label bold leaves its measure unchanged. The
  // list must then differ because it records the font itself. Length is in bytes: the five
  // Cyrillic letters on Button1 take ten in UTF-8, which makes 70 pixels.
  frontend::Point measure(std::string_view s, const frontend::Face&, int) override {
    return {7 * static_cast<int>(s.size()), 15};
  }
};

// A window with one component of nearly every drawn kind, plus a hidden picture and a timer that
// must leave no trace in the list. Tests change the scene and build the frame again, since nothing
// is cached here.
struct Scene {
  Stage stage;
  Screen* screen = nullptr;
  Screen* other = nullptr;
  frontend::Overlay overlay;
  SDL_Point size{1600, 900};
  // Mutable because measuring is not a const call, while building a frame leaves the scene itself
  // unchanged.
  mutable ByteWidths widths;

  Scene() {
    static constexpr Row rows[] = {
        picture("Image1", 100, 100, 50, 40).shows("red"),  // wider than its picture, so stretching shows
        picture("Image2", 200, 100, 40, 40).shows("blue").hidden(),
        label("Label1", 10, 10, 40, 13, "HP"),
        panel("Panel1", 60, 10, 97, 25, "500"),
        button("Button1", 300, 300, 75, 25, "назад"),
        radio("RadioButton1", 400, 300, 17, 17),
        edit("Edit1", 500, 300, 121, 21),
        timer("Timer1", 100, false, "Timer1Timer"),
        main_menu("MainMenu1"),
        menu_item("N1", "Help", "N1Click"),
    };
    static constexpr Row other_rows[] = {picture("Image1", 0, 0, 10, 10)};
    // Created but not shown; it exists so that a change can switch to it.
    other = &stage.platform.create_screen({.name = "Other"}, other_rows);
    screen = &stage.show(rows, {.name = "Test", .color = colors::clGreen, .has_menu = true});
  }
  frontend::DrawList frame() const { return frame(widths); }
  // Takes the measure from outside for the pixel tests, where the list must be laid out with the
  // same text sizes the surface draws with.
  frontend::DrawList frame(frontend::TextMeasure& measure) const {
    return frontend::build_frame(stage.platform, overlay, frontend::Viewport(size.x, size.y), measure);
  }
  Component& at(const char* name) { return screen->at(name); }
};

TEST(FrameList, StaysTheSameWhileNothingDrawnChanges) {
  Scene s;
  const frontend::DrawList before = s.frame();
  EXPECT_EQ(s.frame(), before);
  // Hidden components, timers and untouched state draw nothing.
  s.at("Image2").left += 50;
  // A hidden component may move and change its picture without effect, and writing the same
  // caption again is no change either.
  s.at("Image2").picture = s.at("Image1").picture;
  s.at("Timer1").set_enabled(true);
  s.at("Panel1").caption = "500";
  EXPECT_EQ(s.frame(), before);
}

// `what` names the case in failure messages and also lets a test pick one out, so renaming "window
// size" here means renaming it where it is skipped.
struct Change {
  const char* what;
  std::function<void(Scene&)> apply;
};

// One change of each kind a frame shows.
const std::vector<Change>& changes() {
  // Built once and shared by the list test and the pixel test, so a new entry is checked by both.
  // The functions capture nothing and work on the scene they are given.
  static const std::vector<Change> all = {
      {"picture moved", [](Scene& s) { s.at("Image1").left += 1; }},
      {"picture resized", [](Scene& s) { s.at("Image1").height += 1; }},
      {"picture hidden", [](Scene& s) { s.at("Image1").visible = false; }},
      {"picture shown", [](Scene& s) { s.at("Image2").visible = true; }},
      {"picture changed", [](Scene& s) { Platform::copy_picture(s.at("Image1"), s.at("Image2")); }},
      {"picture stretched", [](Scene& s) { s.at("Image1").stretch = true; }},
      {"picture transparent", [](Scene& s) { s.at("Image1").transparent = true; }},
      {"drawing order", [](Scene& s) { s.screen->send_to_back(s.at("Label1")); }},
      {"panel text", [](Scene& s) { s.at("Panel1").caption = "497"; }},
      {"label text", [](Scene& s) { s.at("Label1").caption = "MP"; }},
      {"label font", [](Scene& s) { s.at("Label1").font.bold = true; }},
      {"panel colour", [](Scene& s) { s.at("Panel1").color = colors::clYellow; }},
      {"button enabled", [](Scene& s) { s.at("Button1").set_enabled(false); }},
      {"radio checked", [](Scene& s) { s.screen->check_radio(s.at("RadioButton1")); }},
      {"edit text", [](Scene& s) { s.at("Edit1").caption = "12"; }},
      {"menu item disabled", [](Scene& s) { s.at("N1").set_enabled(false); }},
      {"screen switched", [](Scene& s) { s.stage.platform.switch_screen(*s.screen, *s.other); }},
      {"button pushed", [](Scene& s) { s.overlay.pushed = &s.at("Button1"); }},
      {"menu hover", [](Scene& s) { s.overlay.menu_hover = &s.at("N1"); }},
      {"hint", [](Scene& s) { s.overlay.hint = "Gold:300  hp+300"; }},
      {"menu item text", [](Scene& s) { s.at("N1").caption = "Help!"; }},
      {"window size", [](Scene& s) { s.size.x = 1920; }},
  };
  return all;
}

TEST(FrameList, ChangesWithEverythingAFrameShows) {
  for (const Change& c : changes()) {
    // A new scene for each change keeps them apart; on a shared one, a later change could pass
    // because of an earlier one.
    Scene s;
    const frontend::DrawList before = s.frame();
    c.apply(s);
    EXPECT_NE(s.frame(), before) << c.what;
  }
}

TEST(FrameList, ChangesWhileAMessageBoxIsOpen) {
  Scene s;
  // The box is open only while the message loop runs, so the frame has to be taken from inside it.
  // The loop then dismisses the box, and the caller can compare the frames before, during and
  // after.
  struct Peek : ModalHost {
    Scene& scene;
    frontend::DrawList open;
    explicit Peek(Scene& sc) : scene(sc) {}
    void run_message_loop() override {
      open = scene.frame();
      scene.stage.platform.dismiss_message();
    }
  } peek(s);
  s.stage.platform.set_modal_host(&peek);
  const frontend::DrawList before = s.frame();
  s.stage.platform.message("you are win");
  EXPECT_NE(peek.open, before);
  EXPECT_EQ(s.frame(), before) << "and back once it is dismissed";
}

// Two surfaces reach the new frame by different ways: `patched` draws the old frame and then only
// the damaged areas, `fresh` draws the new one whole. An area too small leaves old pixels behind
// and makes them differ.
TEST(FrameDamage, DrawingOnlyWhatChangedGivesTheWholeNewFrame) {
  for (const Change& c : changes()) {
    if (std::string_view(c.what) == "window size") continue;  // a new size is drawn whole
    Scene s;
    s.size = {800, 600};
    Offscreen patched(s.size.x, s.size.y, s.stage.pictures.all());
    Offscreen fresh(s.size.x, s.size.y, s.stage.pictures.all());
    // All lists and the damage use the same text measure as `patched`, since a text's area depends
    // on its measured size.
    const frontend::DrawList before = s.frame(patched.texts());
    patched.replay(before);
    c.apply(s);
    const frontend::DrawList after = s.frame(patched.texts());
    const std::vector<frontend::Rect> areas = frontend::damage(before, after, patched.texts());
    // At this size a one-point change may round to the same pixels and the same list.
    EXPECT_EQ(areas.empty(), after == before) << c.what;
    patched.replay(after, areas);
    fresh.replay(after);
    EXPECT_TRUE(patched.same_pixels(fresh)) << c.what;
  }
}

TEST(FrameDamage, NoneForTheSameFrameASmallPartForOneTextAndAllForANewSize) {
  Scene s;
  const frontend::DrawList before = s.frame();
  const frontend::Rect whole{0, 0, s.size.x, s.size.y};
  EXPECT_TRUE(frontend::damage(before, s.frame(), s.widths).empty());

  s.at("Panel1").caption = "497";
  const std::vector<frontend::Rect> text = frontend::damage(before, s.frame(), s.widths);
  // One changed caption gives a single rectangle, not one for the old text and another for the
  // new.
  ASSERT_EQ(text.size(), 1u);
  // Multiplying by 100 keeps the comparison in whole numbers; for 1600 x 900 the limit is 14400
  // pixels.
  EXPECT_LT(text[0].w * text[0].h * 100, whole.w * whole.h) << "under a hundredth of the window";

  s.size.x = 1920;
  // The changed caption is still pending here, yet the result is just one rectangle covering the
  // new window, because a new size replaces all smaller areas.
  const std::vector<frontend::Rect> resized{{0, 0, 1920, 900}};
  EXPECT_EQ(frontend::damage(before, s.frame(), s.widths), resized);
}

}  // namespace
}  // namespace desktop_test
