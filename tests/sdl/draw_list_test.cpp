// A frame's list of drawing commands: it changes with everything a frame shows and with nothing else.
#include <gtest/gtest.h>

#include <functional>

#include "frontend/frame.h"
#include "tests/sdl/stage.h"
#include "ui/layout.h"

namespace desktop_test {
namespace {

using namespace ui;

// Texts are 7 pixels a byte wide and 15 high.
struct ByteWidths final : frontend::TextMeasure {
  frontend::Point measure(std::string_view s, const frontend::Face&, int) override {
    return {7 * static_cast<int>(s.size()), 15};
  }
};

struct Scene {
  Stage stage;
  Screen* screen = nullptr;
  Screen* other = nullptr;
  frontend::Overlay overlay;
  SDL_Point size{1600, 900};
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
    other = &stage.platform.create_screen({.name = "Other"}, other_rows);
    screen = &stage.show(rows, {.name = "Test", .color = colors::clGreen, .has_menu = true});
  }
  frontend::DrawList frame() const {
    return frontend::build_frame(stage.platform, overlay, frontend::Viewport(size.x, size.y), widths);
  }
  Component& at(const char* name) { return screen->at(name); }
};

TEST(FrameList, StaysTheSameWhileNothingDrawnChanges) {
  Scene s;
  const frontend::DrawList before = s.frame();
  EXPECT_EQ(s.frame(), before);
  // Hidden components, timers and untouched state draw nothing.
  s.at("Image2").left += 50;
  s.at("Image2").picture = s.at("Image1").picture;
  s.at("Timer1").set_enabled(true);
  s.at("Panel1").caption = "500";
  EXPECT_EQ(s.frame(), before);
}

TEST(FrameList, ChangesWithEverythingAFrameShows) {
  struct Change {
    const char* what;
    std::function<void(Scene&)> apply;
  };
  const Change changes[] = {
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
  for (const Change& c : changes) {
    Scene s;
    const frontend::DrawList before = s.frame();
    c.apply(s);
    EXPECT_NE(s.frame(), before) << c.what;
  }
}

TEST(FrameList, ChangesWhileAMessageBoxIsOpen) {
  Scene s;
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

}  // namespace
}  // namespace desktop_test
