// Input through the frontend: window pixels back to logical points, the click rule, the menu bar, keys, the message box, hints.
#include <gtest/gtest.h>

#include <deque>
#include <string>
#include <vector>

#include "frontend/input.h"
#include "frontend/message_box.h"
#include "frontend/sdl/events.h"
#include "tests/sdl/stage.h"
#include "ui/layout.h"

namespace desktop_test {
namespace {

using namespace ui;
using frontend::InputRouter;
using frontend::Viewport;

TEST(Viewport, EveryPixelMapsBackToTheLogicalPointCoveringIt) {
  for (const SDL_Point size : {SDL_Point{1024, 744}, SDL_Point{1600, 900}, SDL_Point{1280, 1200},
                               SDL_Point{1366, 768}, SDL_Point{333, 777}, SDL_Point{3840, 2160}}) {
    // One window of the picture's own shape, some wider, some narrower, and one far smaller than
    // the rest, so both scaling up and scaling down go through the same checks.
    const Viewport v(size.x, size.y);
    const frontend::Rect content = v.content();
    SCOPED_TRACE(std::to_string(size.x) + "x" + std::to_string(size.y));
    EXPECT_TRUE(content.w == size.x || content.h == size.y) << "the picture fills one side";
    // The two bars can differ by one pixel when the space left over is odd: with 5 pixels over and
    // content.x at 2, the difference is 5 - 4 = 1.
    EXPECT_LE(std::abs((size.x - content.w) - 2 * content.x), 1) << "bars of equal width";
    EXPECT_LE(std::abs((size.y - content.h) - 2 * content.y), 1);
    // The loop covers the bars as well as the picture. There to_logical has to give points outside
    // the picture instead of clamping to its edge, or the point's own pixels would not contain p.
    for (int p = 0; p < size.x; ++p) {
      const int x = v.to_logical(p, 0).x;
      ASSERT_LE(v.x_px(x), p);
      // The strict bound matters when the picture is shrunk and several points start on one pixel:
      // the last of them is then the only one that passes, so each pixel has a single answer.
      ASSERT_GT(v.x_px(x + 1), p);
    }
    for (int p = 0; p < size.y; ++p) {
      const int y = v.to_logical(0, p).y;
      ASSERT_LE(v.y_px(y), p);
      ASSERT_GT(v.y_px(y + 1), p);
    }
    // Scaled up, the picture's corner pixels show its corner points.
    if (v.num() >= v.den()) {
      // This holds only at full size or above, where each point has a pixel of its own. Shrunk,
      // the first pixel may show point 1 or a later one instead of 0.
      EXPECT_EQ(v.to_logical(content.x, content.y).x, 0);
      EXPECT_EQ(v.to_logical(content.x, content.y).y, 0);
      EXPECT_EQ(v.to_logical(content.x + content.w - 1, content.y + content.h - 1).x, kClientWidth - 1);
      EXPECT_EQ(v.to_logical(content.x + content.w - 1, content.y + content.h - 1).y, kClientHeight - 1);
    }
  }
}

// SDL_Event is a union, so the position goes into the member that belongs to the type. The rest
// stays zero, also the `which` field, so the event counts as a real mouse and not as a finger.
SDL_Event mouse(Uint32 type, SDL_Point px) {
  SDL_Event e{};
  e.type = type;
  if (type == SDL_MOUSEMOTION) {
    e.motion.x = px.x, e.motion.y = px.y;
  } else {
    e.button.button = SDL_BUTTON_LEFT, e.button.x = px.x, e.button.y = px.y;
  }
  return e;
}

// A key press; a test that needs a release changes the type afterwards. With the scancode left
// unknown, the translation has only the key symbol to go by.
SDL_Event key(SDL_Keycode sym, Uint16 mod = KMOD_NONE, bool repeat = false,
              SDL_Scancode scancode = SDL_SCANCODE_UNKNOWN) {
  SDL_Event e{};
  e.type = SDL_KEYDOWN;
  e.key.keysym.sym = sym, e.key.keysym.mod = mod, e.key.keysym.scancode = scancode;
  e.key.repeat = repeat ? 1 : 0;
  return e;
}

// Menu texts are 8 logical points a byte wide in these tests.
struct ByteWidths final : frontend::TextMeasure {
  // Face and size are ignored, so menu items and the message box lie at the same places whatever
  // fonts the machine has. "ABC" measures 24 by 16.
  frontend::Point measure(std::string_view s, const frontend::Face&, int) override {
    return {8 * static_cast<int>(s.size()), 16};
  }
} widths;

// A test screen seen through a window of a given size.
struct Pointer {
  // Held by reference, so the stage has to outlive this object. It also has to stay declared
  // before the router, whose initialiser reads it.
  Stage& stage;
  Viewport view;
  InputRouter router{stage.platform, widths};

  // The middle pixel of the window that shows logical point (x, y).
  SDL_Point pixel(int x, int y) const {
    // If the point starts at pixel 150 and the next one at 153, this gives (150 + 153 - 1) / 2 =
    // 151. In a shrunk picture both can start at 150; the result is then 149, a pixel that shows
    // the point before. Tests that run at such a size must map the pixel back before they compare
    // points.
    return {(view.x_px(x) + view.x_px(x + 1) - 1) / 2, (view.y_px(y) + view.y_px(y + 1) - 1) / 2};
  }
  // Lives as long as the pointer because it keeps state between events: the finger's reach set on
  // it and where a pad's stick last stood.
  desktop::EventTranslator translator{};
  // SDL's events go through the desktop's translation, as in the game.
  frontend::Action send(const SDL_Event& e) {
    // Translation may give no input at all, as for a resized window; the loop is then skipped and
    // a default Action comes back. With several inputs the action of the last one is returned.
    std::deque<frontend::InputEvent> inputs;
    translator.translate(e, inputs);
    frontend::Action action;
    for (const frontend::InputEvent& input : inputs) {
      // Each action is applied before the next input is routed, so that input already meets the
      // changed platform, for example one whose message box has just closed.
      action = router.handle(input, view);
      frontend::apply(stage.platform, action);
    }
    return action;
  }
  void press(SDL_Point px) { send(mouse(SDL_MOUSEBUTTONDOWN, px)); }
  void release(SDL_Point px) { send(mouse(SDL_MOUSEBUTTONUP, px)); }
  void move(SDL_Point px) { send(mouse(SDL_MOUSEMOTION, px)); }
  void click(SDL_Point px) { press(px), release(px); }
  // Logical points of the whole picture, menu bar included.
  void click(int x, int y) { click(pixel(x, y)); }
  // Whether the key also asks for full screen.
  bool type(SDL_Event e) { return send(e).fullscreen; }
};

// The parameter is the window's size in pixels, and every test of the suite runs once for each
// size. The stage comes first because the pointer keeps a reference to it.
class Clicks : public ::testing::TestWithParam<SDL_Point> {
 protected:
  Stage stage;
  Pointer pointer{stage, Viewport(GetParam().x, GetParam().y)};
};

TEST_P(Clicks, GoToTheTopmostVisibleEnabledComponentUnderThePointer) {
  // Under covers points 100 to 199 both ways, Blocker 150 to 249 and Ghost 120 to 149. So (160,
  // 160) lies on Under and Blocker, (125, 125) on Under and Ghost, and (230, 230) on Blocker
  // alone.
  constexpr Row rows[] = {
      picture("Under", 100, 100, 100, 100).on("UnderClick"),
      picture("Blocker", 150, 150, 100, 100).disabled().on("BlockerClick"),
      picture("Ghost", 120, 120, 30, 30).hidden().on("GhostClick"),
      button("Button1", 400, 100, 75, 25, "OK").on("Button1Click"),
      radio("RadioButton1", 400, 200, 17, 17).on("RadioButton1Click"),
  };
  Screen& s = stage.show(rows);
  pointer.click(160, 160);  // a disabled picture over an enabled one
  pointer.click(125, 125);  // a hidden one
  pointer.click(230, 230);  // only the disabled one: nothing
  pointer.click(430, 110);
  pointer.click(405, 205);
  // Five clicks leave four entries. Disabled and hidden components let the click through to what
  // lies beneath instead of swallowing it.
  EXPECT_EQ(stage.log, (std::vector<std::string>{"UnderClick", "UnderClick", "Button1Click", "RadioButton1Click"}));
  // A click on a radio button also checks it, besides running its handler.
  EXPECT_TRUE(s.at("RadioButton1").checked);
}

TEST_P(Clicks, LandExactlyOnTheComponentsPixels) {
  constexpr Row rows[] = {picture("Under", 100, 100, 100, 100).on("UnderClick")};
  stage.show(rows);
  // The picture ends at point 199, so its last pixel is the one before the first pixel of point
  // 200. Taking the edges from the viewport keeps the test exact at any scale, where pixel() would
  // only try the middles of points.
  const Viewport& v = pointer.view;
  pointer.click({v.x_px(100) - 1, v.y_px(150)});  // just left of it
  pointer.click({v.x_px(150), v.y_px(200)});      // just below it
  EXPECT_TRUE(stage.log.empty());
  pointer.click({v.x_px(100), v.y_px(100)});          // its first pixel
  pointer.click({v.x_px(200) - 1, v.y_px(200) - 1});  // its last
  EXPECT_EQ(stage.log.size(), 2u);
}

TEST_P(Clicks, NeedPressAndReleaseOnTheSameComponent) {
  constexpr Row rows[] = {
      picture("A", 100, 100, 100, 100).on("AClick"),
      picture("B", 300, 100, 100, 100).on("BClick"),
  };
  stage.show(rows);
  // Pressed on A and let go on B: neither of them is clicked.
  pointer.press(pointer.pixel(150, 150));
  pointer.release(pointer.pixel(350, 150));
  // What counts is where the button goes down and where it comes up. The trip over B in between
  // does not cancel the click.
  pointer.press(pointer.pixel(150, 150));
  pointer.move(pointer.pixel(350, 150));
  pointer.move(pointer.pixel(160, 160));
  pointer.release(pointer.pixel(160, 160));  // back on A before letting go
  EXPECT_EQ(stage.log, (std::vector<std::string>{"AClick"}));
}

TEST_P(Clicks, InTheBlackBarsReachNothing) {
  // The picture fills the whole client area, so a click that was wrongly pulled from a bar to the
  // nearest edge would show in the log.
  constexpr Row rows[] = {picture("All", 0, 0, kClientWidth, kClientHeight).on("AllClick")};
  stage.show(rows);
  const frontend::Rect content = pointer.view.content();
  // Each click is made only if there is a bar on that side; without one, content.x - 1 would be
  // -1, outside the window.
  if (content.x > 0) pointer.click({content.x - 1, content.y + 10});
  if (content.y > 0) pointer.click({content.x + 10, content.y - 1});
  if (content.x + content.w < pointer.view.output_width()) pointer.click({content.x + content.w, content.y + 10});
  if (content.y + content.h < pointer.view.output_height()) pointer.click({content.x + 10, content.y + content.h});
  EXPECT_TRUE(stage.log.empty());
  // The counterpart of the clicks above: the very first pixel of the picture does react, so the
  // empty log was not due to a picture that takes no clicks.
  pointer.click({content.x, content.y});
  EXPECT_EQ(stage.log.size(), 1u);
}

TEST_P(Clicks, OnTheMenuBarRunItsItemsAndBelowItReachTheClientArea) {
  // N1 is 3 * 8 = 24 points plus padding wide, so x = 10 falls on it; N2 follows with 5 * 8 = 40
  // plus padding, and x = 60 falls on it. The client area starts below the bar: kMenuBarHeight +
  // 10 is its row 10, inside the picture of 50 rows, and + 55 is its row 55, past it.
  constexpr Row rows[] = {
      main_menu("MainMenu1"),
      menu_item("N1", "ABC", "N1Click"),     // 3 * 8 + padding
      menu_item("N2", "DEFGH", "N2Click"),   // from there on
      picture("Image1", 0, 0, 50, 50).on("Image1Click"),
  };
  stage.show(rows, {.name = "Hub", .color = colors::clGreen, .has_menu = true});
  pointer.click(10, 10);
  pointer.click(60, 10);
  pointer.click(10, kMenuBarHeight + 10);
  pointer.click(10, kMenuBarHeight + 55);  // below the picture
  EXPECT_EQ(stage.log, (std::vector<std::string>{"N1Click", "N2Click", "Image1Click"}));

  pointer.move(pointer.pixel(60, 10));
  // The overlay is brought up to date by refresh, so each check of it follows a refresh after the
  // move.
  pointer.router.refresh(0, pointer.view);
  // Fatal on failure, since the next line reads through the pointer.
  ASSERT_NE(pointer.router.overlay().menu_hover, nullptr);
  EXPECT_EQ(pointer.router.overlay().menu_hover->name, "N2");
  // Still on the bar but to the right of the last item, so no item is highlighted.
  pointer.move(pointer.pixel(600, 10));
  pointer.router.refresh(0, pointer.view);
  EXPECT_EQ(pointer.router.overlay().menu_hover, nullptr);
}

TEST_P(Clicks, HoldingAButtonPushesItInWhileThePointerIsOnIt) {
  constexpr Row rows[] = {button("Button1", 400, 100, 75, 25, "OK").on("Button1Click")};
  Screen& s = stage.show(rows);
  // Refreshes first, so that the answer fits the latest move or press. The time stays 0 because
  // nothing here depends on a delay.
  auto pushed = [&] {
    pointer.router.refresh(0, pointer.view);
    return pointer.router.overlay().pushed;
  };
  pointer.press(pointer.pixel(420, 110));
  EXPECT_EQ(pushed(), &s.at("Button1"));
  // Leaving lets the button come up, but the press is not forgotten: coming back pushes it in
  // again, and letting go there still clicks, as the log shows at the end.
  pointer.move(pointer.pixel(300, 300));
  EXPECT_EQ(pushed(), nullptr);
  pointer.move(pointer.pixel(421, 111));
  EXPECT_EQ(pushed(), &s.at("Button1"));
  pointer.release(pointer.pixel(421, 111));
  EXPECT_EQ(pushed(), nullptr);
  EXPECT_EQ(stage.log, (std::vector<std::string>{"Button1Click"}));
}

// A wide window and a nearly square one, so that the same clicks run at different scales and with
// the picture placed differently.
INSTANTIATE_TEST_SUITE_P(Letterboxed, Clicks, ::testing::Values(SDL_Point{1600, 900}, SDL_Point{1280, 1200}),
                         [](const auto& info) {
                           return std::to_string(info.param.x) + "x" + std::to_string(info.param.y);
                         });

// Taps of a finger, which SDL reports as its mouse: one that hits nothing that
// takes a click reaches the nearest thing that does within the finger's reach.
class Taps : public ::testing::TestWithParam<SDL_Point> {
 public:
  // Public, unlike in Clicks, because the message loop of a later test is a struct of its own that
  // reaches the stage and tap() through a Taps reference.
  Stage stage;
  Pointer pointer{stage, Viewport(GetParam().x, GetParam().y)};
  static constexpr int kReach = 24;  // logical points, about 7 mm on these screens

  // The translator takes the reach in window pixels, while the tests think in logical points.
  // Converting it with this view's scale keeps the reach at 24 points on both screens.
  void SetUp() override { pointer.translator.set_finger_reach(pointer.view.length_px(kReach)); }
  // For button events only, since it marks the button member. The mark in `which` is what tells a
  // finger from the mouse.
  static SDL_Event finger(Uint32 type, SDL_Point px) {
    SDL_Event e = mouse(type, px);
    e.button.which = SDL_TOUCH_MOUSEID;
    return e;
  }
  // Returns the action of the release, where a click is decided; the action of the press is
  // dropped.
  frontend::Action tap(int x, int y) {
    pointer.send(finger(SDL_MOUSEBUTTONDOWN, pointer.pixel(x, y)));
    return pointer.send(finger(SDL_MOUSEBUTTONUP, pointer.pixel(x, y)));
  }
};

TEST_P(Taps, ReachTheNearestThingThatTakesAClickAndOneOnAComponentStillHitsIt) {
  // Backdrop lies under everything and has no handler, so every tap hits some picture. That must
  // not end the search for something near that does take a click.
  constexpr Row rows[] = {
      picture("Backdrop", 0, 0, kClientWidth, kClientHeight),
      radio("Radio", 400, 200, 17, 17).on("RadioClick"),
      picture("Left", 100, 400, 60, 60).on("LeftClick"),
      picture("Right", 180, 400, 60, 60).on("RightClick"),
      picture("Covered", 540, 100, 100, 60).on("CoveredClick"),
      picture("Cover", 630, 90, 10, 80),  // lies over the right edge of Covered, and takes nothing
  };
  struct Case {
    const char* what;
    frontend::Point at;
    const char* clicked;  // nullptr: the backdrop took it
    frontend::Point landed;  // -1: where the tap was (a phone's pixel may show the point beside it)
  };
  // The radio button ends at 416, 6 points from 422. From 172 the left picture ends 13 points away
  // and the right one starts 8 away, so the right one wins. Covered reaches to 639, but Cover
  // hides it from 630 on; its last free point is 629, 21 from the tap and still within 24. (300,
  // 600) is more than 60 points from everything with a handler.
  const Case cases[] = {
      {"6 points right of the radio button", {422, 208}, "RadioClick", {416, -1}},
      {"on the left picture, by the right one", {158, 430}, "LeftClick", {-1, -1}},
      {"between the two, nearer the right one", {172, 430}, "RightClick", {180, -1}},
      {"beside a picture partly covered", {650, 130}, "CoveredClick", {629, -1}},
      {"farther than a finger reaches", {300, 600}, nullptr, {-1, -1}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    stage.log.clear();
    // Shown afresh for each case and hidden again at its end, so no case starts from what an
    // earlier click changed.
    Screen& s = stage.show(rows);
    const frontend::Action action = tap(c.at.x, c.at.y);
    ASSERT_EQ(action.kind, frontend::Action::Kind::Click);
    if (c.clicked) {
      EXPECT_EQ(stage.log, (std::vector<std::string>{c.clicked}));
    } else {
      EXPECT_TRUE(stage.log.empty());
    }
    // Recorded where it landed: the click rule there finds what the tap reached.
    const SDL_Point px = pointer.pixel(c.at.x, c.at.y);
    // In the small window the pixel for a point may show its neighbour, so the expected point is
    // taken from the pixel really tapped and not from the case.
    const frontend::Point tapped = pointer.view.to_logical(px.x, px.y);
    // In the first case only x moves, to 416, and y stays as tapped: the tap lands on the nearest
    // point of the component, not on its middle.
    EXPECT_EQ(action.client, (frontend::Point{c.landed.x < 0 ? tapped.x : c.landed.x,
                                              c.landed.y < 0 ? tapped.y : c.landed.y}));
    // The plain lookup knows nothing of the reach, so the recorded point must lie on the component
    // itself and be uncovered there.
    EXPECT_EQ(s.clickable_at(action.client.x, action.client.y), action.component);
    stage.platform.hide(s);
  }
  Screen& s = stage.show(rows);
  // The same tap as in the first case, now for its effect: a radio button reached from beside is
  // checked just like one hit directly.
  tap(422, 208);
  EXPECT_TRUE(s.at("Radio").checked);
}

TEST_P(Taps, AMouseClickBesideAComponentStillReachesNothing) {
  constexpr Row rows[] = {radio("Radio", 400, 200, 17, 17).on("RadioClick")};
  Screen& s = stage.show(rows);
  // The same point that a finger's tap turns into a click on the radio button. The translator has
  // its reach set here too, so the touch mark alone makes the difference.
  pointer.click(422, 208);
  EXPECT_TRUE(stage.log.empty());
  EXPECT_FALSE(s.at("Radio").checked);
}

TEST_P(Taps, ReachTheMenuBarFromBelowItAndTheMessageBoxsOk) {
  constexpr Row rows[] = {
      main_menu("MainMenu1"),
      menu_item("N1", "ABC", "N1Click"),
      picture("Image1", 300, 300, 50, 50).on("Image1Click"),
  };
  stage.show(rows, {.name = "Hub", .color = colors::clGreen, .has_menu = true});
  // Row 8 of the client area, with no picture there and N1 well within 24 points above: the search
  // crosses from the client area into the menu bar.
  EXPECT_EQ(tap(10, kMenuBarHeight + 8).kind, frontend::Action::Kind::Menu);
  EXPECT_EQ(stage.log, (std::vector<std::string>{"N1Click"}));

  // The box waits in its own loop, which this one plays.
  struct Tapping final : ModalHost {
    Taps& test;
    frontend::Action::Kind got = frontend::Action::Kind::None;
    explicit Tapping(Taps& t) : test(t) {}
    void run_message_loop() override {
      // Laid out with the same text and the same widths as the box that is open, or the rectangle
      // would not be where the router looks for it.
      const frontend::Rect ok = frontend::layout_message_box("Hello", widths).ok;
      // A little below the button's bottom edge, beside it but within reach.
      got = test.tap(ok.x + ok.w / 2, ok.y + ok.h + 6).kind;
      EXPECT_FALSE(test.stage.platform.message_open());
    }
  } host(*this);
  // Must be set before message(), which runs the host's loop and comes back when that ends. The
  // host is a local, so it has to stay alive through that call.
  stage.platform.set_modal_host(&host);
  stage.platform.message("Hello");
  // The value starts as None, so this also fails if the loop was never run.
  EXPECT_EQ(host.got, frontend::Action::Kind::Ok);
}

// A phone's picture, smaller than the game's own, and a large monitor's.
INSTANTIATE_TEST_SUITE_P(Screens, Taps, ::testing::Values(SDL_Point{563, 409}, SDL_Point{1600, 900}),
                         [](const auto& info) {
                           return std::to_string(info.param.x) + "x" + std::to_string(info.param.y);
                         });

TEST(Keys, MapToVirtualKeyCodes) {
  struct Case {
    SDL_Keycode sym;
    Uint16 mod;
    SDL_Scancode scancode;
    int vk;
  };
  // Codes follow the key and not the character: SDLK_a is 97 but gives 65. Left and right Shift
  // share 16. The keypad depends on the lock state: SDLK_KP_4 gives 37, the left arrow, without
  // KMOD_NUM and 100 with it. A key that is known neither by symbol nor by place gives 0.
  const Case cases[] = {
      {SDLK_LEFT, 0, {}, 37},      {SDLK_UP, 0, {}, 38},         {SDLK_RIGHT, 0, {}, 39},
      {SDLK_DOWN, 0, {}, 40},      {SDLK_a, 0, {}, 65},          {SDLK_z, 0, {}, 90},
      {SDLK_0, 0, {}, 48},         {SDLK_9, 0, {}, 57},          {SDLK_F1, 0, {}, 112},
      {SDLK_F11, 0, {}, 122},      {SDLK_F12, 0, {}, 123},       {SDLK_RETURN, 0, {}, 13},
      {SDLK_KP_ENTER, 0, {}, 13},  {SDLK_ESCAPE, 0, {}, 27},     {SDLK_SPACE, 0, {}, 32},
      {SDLK_TAB, 0, {}, 9},        {SDLK_BACKSPACE, 0, {}, 8},   {SDLK_LSHIFT, 0, {}, 16},
      {SDLK_RSHIFT, 0, {}, 16},    {SDLK_LCTRL, 0, {}, 17},      {SDLK_RALT, 0, {}, 18},
      {SDLK_DELETE, 0, {}, 46},    {SDLK_INSERT, 0, {}, 45},     {SDLK_HOME, 0, {}, 36},
      {SDLK_END, 0, {}, 35},       {SDLK_PAGEUP, 0, {}, 33},     {SDLK_PAGEDOWN, 0, {}, 34},
      {SDLK_KP_4, 0, {}, 37},      {SDLK_KP_8, 0, {}, 38},       {SDLK_KP_4, KMOD_NUM, {}, 100},
      {SDLK_KP_0, KMOD_NUM, {}, 96},
      // A letter key of a Cyrillic layout is known by its place.
      {0x0444, 0, SDL_SCANCODE_A, 65},
      {SDLK_UNKNOWN, 0, SDL_SCANCODE_UNKNOWN, 0},
  };
  for (const Case& c : cases) {
    SDL_Keysym k{};
    k.sym = c.sym, k.mod = c.mod, k.scancode = c.scancode;
    EXPECT_EQ(desktop::virtual_key(k), c.vk) << SDL_GetKeyName(c.sym);
  }
}

TEST(Events, SdlEventsBecomeTheLoopsOwn) {
  using Type = frontend::InputEvent::Type;
  using frontend::InputEvent;
  auto window = [](Uint8 what) {
    SDL_Event e{};
    e.type = SDL_WINDOWEVENT, e.window.event = what;
    return e;
  };
  auto button = [](Uint32 type, Uint8 which, SDL_Point px) {
    SDL_Event e = mouse(type, px);
    // Replaces the left button that mouse() fills in.
    e.button.button = which;
    return e;
  };
  auto of_type = [](Uint32 type) {
    SDL_Event e{};
    e.type = type;
    return e;
  };
  auto key_up = [](SDL_Keycode sym) {
    SDL_Event e = key(sym);
    e.type = SDL_KEYUP;
    return e;
  };
  // SDL's mouse made of a finger.
  auto touch = [](Uint32 type, SDL_Point px) {
    SDL_Event e = mouse(type, px);
    if (type == SDL_MOUSEMOTION) {
      e.motion.which = SDL_TOUCH_MOUSEID;
    } else {
      e.button.which = SDL_TOUCH_MOUSEID;
    }
    return e;
  };
  auto pad_button = [](Uint32 type, SDL_GameControllerButton b) {
    SDL_Event e{};
    e.type = type, e.cbutton.button = static_cast<Uint8>(b);
    return e;
  };
  // The raw value runs from -32768 to 32767 and comes out in thousandths: 16384 becomes 500, and
  // -16384 becomes -500.
  auto pad_axis = [](SDL_GameControllerAxis a, Sint16 value) {
    SDL_Event e{};
    e.type = SDL_CONTROLLERAXISMOTION, e.caxis.axis = static_cast<Uint8>(a), e.caxis.value = value;
    return e;
  };
  using frontend::PadAxis;
  using frontend::PadButton;
  struct Case {
    const char* what;
    SDL_Event sdl;
    std::optional<InputEvent> expected;
  };
  // The order of the pad's cases matters, because one translator sees them all. After 16384 the
  // stick stands at 500, so 16390 is too small a change to report. Unplugging the pad clears that
  // memory; without it the last 16384 would count as no change and be dropped.
  const Case cases[] = {
      {"quit", of_type(SDL_QUIT), InputEvent{.type = Type::Close}},
      {"close control", window(SDL_WINDOWEVENT_CLOSE), InputEvent{.type = Type::Close}},
      {"pointer left", window(SDL_WINDOWEVENT_LEAVE), InputEvent{.type = Type::PointerLeave}},
      {"exposed", window(SDL_WINDOWEVENT_EXPOSED), InputEvent{.type = Type::Exposed}},
      {"focus lost", window(SDL_WINDOWEVENT_FOCUS_LOST), InputEvent{.type = Type::Away}},
      {"minimised", window(SDL_WINDOWEVENT_MINIMIZED), InputEvent{.type = Type::Away}},
      {"focus back", window(SDL_WINDOWEVENT_FOCUS_GAINED), InputEvent{.type = Type::Back}},
      {"restored", window(SDL_WINDOWEVENT_RESTORED), InputEvent{.type = Type::Back}},
      {"resized", window(SDL_WINDOWEVENT_RESIZED), std::nullopt},
      {"moved", mouse(SDL_MOUSEMOTION, {5, 6}), InputEvent{.type = Type::PointerMove, .pixel = {5, 6}}},
      {"left down", button(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_LEFT, {7, 8}),
       InputEvent{.type = Type::PointerDown, .pixel = {7, 8}}},
      {"right up", button(SDL_MOUSEBUTTONUP, SDL_BUTTON_RIGHT, {9, 1}),
       InputEvent{.type = Type::PointerUp, .pixel = {9, 1}, .primary = false}},
      {"Alt+Enter", key(SDLK_RETURN, KMOD_RALT), InputEvent{.type = Type::KeyDown, .key = 13, .alt = true}},
      {"the system repeating P", key(SDLK_p, KMOD_NONE, true), InputEvent{.type = Type::KeyDown, .key = 80, .repeat = true}},
      {"key up", key_up(SDLK_LEFT), InputEvent{.type = Type::KeyUp, .key = 37}},
      {"typing", of_type(SDL_TEXTINPUT), std::nullopt},
      {"a finger down", touch(SDL_MOUSEBUTTONDOWN, {3, 4}),
       InputEvent{.type = Type::PointerDown, .pixel = {3, 4}, .touch = true, .reach = 40}},
      {"a finger moving", touch(SDL_MOUSEMOTION, {5, 4}),
       InputEvent{.type = Type::PointerMove, .pixel = {5, 4}, .touch = true, .reach = 40}},
      {"a pad's A", pad_button(SDL_CONTROLLERBUTTONDOWN, SDL_CONTROLLER_BUTTON_A),
       InputEvent{.type = Type::PadDown, .button = PadButton::A}},
      {"its d-pad let go", pad_button(SDL_CONTROLLERBUTTONUP, SDL_CONTROLLER_BUTTON_DPAD_LEFT),
       InputEvent{.type = Type::PadUp, .button = PadButton::Left}},
      {"its Start", pad_button(SDL_CONTROLLERBUTTONDOWN, SDL_CONTROLLER_BUTTON_START),
       InputEvent{.type = Type::PadDown, .button = PadButton::Start}},
      {"a button the game has no use for", pad_button(SDL_CONTROLLERBUTTONDOWN, SDL_CONTROLLER_BUTTON_MISC1),
       std::nullopt},
      {"the left stick full right", pad_axis(SDL_CONTROLLER_AXIS_LEFTX, 32767),
       InputEvent{.type = Type::PadAxis, .axis = PadAxis::LeftX, .value = 1000}},
      {"half right", pad_axis(SDL_CONTROLLER_AXIS_LEFTX, 16384),
       InputEvent{.type = Type::PadAxis, .axis = PadAxis::LeftX, .value = 500}},
      {"a tremor of it", pad_axis(SDL_CONTROLLER_AXIS_LEFTX, 16390), std::nullopt},
      {"the right stick half up", pad_axis(SDL_CONTROLLER_AXIS_RIGHTY, -16384),
       InputEvent{.type = Type::PadAxis, .axis = PadAxis::RightY, .value = -500}},
      {"a trigger", pad_axis(SDL_CONTROLLER_AXIS_TRIGGERLEFT, 20000), std::nullopt},
      {"the pad unplugged", of_type(SDL_CONTROLLERDEVICEREMOVED), InputEvent{.type = Type::PadGone}},
      {"the stick's place forgotten with it", pad_axis(SDL_CONTROLLER_AXIS_LEFTX, 16384),
       InputEvent{.type = Type::PadAxis, .axis = PadAxis::LeftX, .value = 500}},
  };
  desktop::EventTranslator translator;
  // The reach of 40 is expected on the finger's events alone; the mouse's events keep the default.
  translator.set_finger_reach(40);
  for (const Case& c : cases) {
    std::deque<InputEvent> got;
    translator.translate(c.sdl, got);
    // An empty `expected` means that the event must be dropped. Fatal on failure, since the checks
    // below read the first input.
    ASSERT_EQ(got.size(), c.expected ? 1u : 0u) << c.what;
    if (got.empty()) continue;
    // Fields that a case does not name are compared with their defaults, so a mouse event wrongly
    // marked as touch, or a key press with a stray Alt, fails as well.
    EXPECT_EQ(got[0].type, c.expected->type) << c.what;
    EXPECT_EQ(got[0].pixel, c.expected->pixel) << c.what;
    EXPECT_EQ(got[0].primary, c.expected->primary) << c.what;
    EXPECT_EQ(got[0].key, c.expected->key) << c.what;
    EXPECT_EQ(got[0].alt, c.expected->alt) << c.what;
    EXPECT_EQ(got[0].repeat, c.expected->repeat) << c.what;
    EXPECT_EQ(got[0].touch, c.expected->touch) << c.what;
    EXPECT_EQ(got[0].reach, c.expected->reach) << c.what;
    EXPECT_EQ(got[0].button, c.expected->button) << c.what;
    EXPECT_EQ(got[0].axis, c.expected->axis) << c.what;
    EXPECT_EQ(got[0].value, c.expected->value) << c.what;
  }
}

TEST(Events, OnlyTheMainButtonClicksAndClosingTheWindowEndsTheGame) {
  Stage stage;
  constexpr Row rows[] = {picture("Image1", 0, 0, 100, 100).on("Image1Click")};
  stage.show(rows);
  Pointer p{stage, Viewport(1280, 1200)};
  SDL_Event right_down = mouse(SDL_MOUSEBUTTONDOWN, p.pixel(50, 50));
  SDL_Event right_up = mouse(SDL_MOUSEBUTTONUP, p.pixel(50, 50));
  // mouse() makes events of the left button, so both are changed here. The picture under the
  // pointer has a handler that the left button would run.
  right_down.button.button = right_up.button.button = SDL_BUTTON_RIGHT;
  p.send(right_down);
  p.send(right_up);
  EXPECT_TRUE(stage.log.empty());
  EXPECT_FALSE(stage.platform.quit_requested());
  SDL_Event quit{};
  quit.type = SDL_QUIT;
  // Goes the whole way: SDL_QUIT becomes a Close input, and applying the router's action sets the
  // platform's request to quit.
  p.send(quit);
  EXPECT_TRUE(stage.platform.quit_requested());
}

struct KeyLog {
  Stage stage;
  Pointer pointer{stage, Viewport(1280, 1200)};
  std::vector<int> keys;
  // Stays the last member: make() shows the screen on the stage, which has to be built by then.
  Screen& screen;

  KeyLog() : screen(make()) {}
  Screen& make() {
    static constexpr Row rows[] = {picture("Image1", 0, 0, 100, 100).on("Image1Click")};
    Screen& s = stage.show(rows);
    // The handler keeps `this`, so a KeyLog must stay where it was built and not be copied or
    // moved.
    s.on_key = [this](int k) { keys.push_back(k); };
    return s;
  }
};

TEST(Keys, ReachTheShowingScreenFullscreenKeysToo) {
  KeyLog t;
  EXPECT_FALSE(t.pointer.type(key(SDLK_RIGHT)));
  EXPECT_TRUE(t.pointer.type(key(SDLK_F11)));
  EXPECT_TRUE(t.pointer.type(key(SDLK_RETURN, KMOD_LALT)));
  EXPECT_FALSE(t.pointer.type(key(SDLK_RETURN)));
  // All four keys arrive, those that also ask for full screen included. The handler gets only the
  // code, so Alt+Enter and plain Enter are both 13 to the screen.
  EXPECT_EQ(t.keys, (std::vector<int>{39, 122, 13, 13}));
}

TEST(Keys, ADisabledScreenTakesNoInput) {
  KeyLog t;
  // The screen is still the one showing, and (50, 50) lies on its picture; the flag alone stops
  // both the key and the click.
  t.screen.enabled = false;
  t.pointer.type(key(SDLK_LEFT));
  t.pointer.click(50, 50);
  EXPECT_TRUE(t.keys.empty());
  EXPECT_TRUE(t.stage.log.empty());
}

TEST(Keys, EnterAndSpacePressTheDefaultButtonOfAScreenThatTakesNoKeys) {
  struct Case {
    const char* what;
    SDL_Keycode key;
    Uint16 mod;
    bool takes_keys, enabled;
    std::vector<std::string> clicks;
  };
  const Case cases[] = {
      {"Enter", SDLK_RETURN, KMOD_NONE, false, true, {"Button1Click"}},
      {"Space", SDLK_SPACE, KMOD_NONE, false, true, {"Button1Click"}},
      {"keypad Enter", SDLK_KP_ENTER, KMOD_NONE, false, true, {"Button1Click"}},
      {"Alt+Enter is full screen", SDLK_RETURN, KMOD_LALT, false, true, {}},
      {"another key", SDLK_a, KMOD_NONE, false, true, {}},
      {"a disabled button", SDLK_RETURN, KMOD_NONE, false, false, {}},
      {"a screen with keys of its own", SDLK_RETURN, KMOD_NONE, true, true, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Stage stage;
    // Built for each case instead of constexpr, because the button is enabled or disabled by the
    // case.
    const Row rows[] = {picture("Image1", 0, 0, 100, 100).on("Image1Click"),
                        c.enabled ? button("Button1", 400, 300, 75, 25, "OK").on("Button1Click")
                                  : button("Button1", 400, 300, 75, 25, "OK").disabled().on("Button1Click")};
    Screen& s = stage.show(rows, {.name = "Test", .default_button = "Button1"});
    // An empty handler is enough: having one at all turns the default button off, whatever it does
    // with the key.
    if (c.takes_keys) s.on_key = [](int) {};
    Pointer p{stage, Viewport(1280, 1200)};
    const frontend::Action action = p.send(key(c.key, c.mod));
    EXPECT_EQ(stage.log, c.clicks);
    if (!c.clicks.empty()) {
      // As a click on the button's middle, so a record of it replays in the simulator.
      EXPECT_EQ(action.component, &s.at("Button1"));
      // Whole-number halves: 400 + 75 / 2 = 437 and 300 + 25 / 2 = 312.
      EXPECT_EQ(action.client, (frontend::Point{437, 312}));
    }
  }
}

// Runs a script of events inside the message box's nested loop.
struct ScriptedMessageLoop : ModalHost {
  // Must be set before message() is called, since calling an empty std::function throws.
  std::function<void()> script;
  void run_message_loop() override { script(); }
};

TEST(MessageBox, TakesAllInputWhileOpenAndClosesOnOkEnterSpaceOrEscape) {
  struct Closer {
    const char* what;
    std::function<void(Pointer&)> act;
  };
  const Closer closers[] = {
      {"Enter", [](Pointer& p) { p.type(key(SDLK_RETURN)); }},
      {"keypad Enter", [](Pointer& p) { p.type(key(SDLK_KP_ENTER)); }},
      {"Space", [](Pointer& p) { p.type(key(SDLK_SPACE)); }},
      {"Escape", [](Pointer& p) { p.type(key(SDLK_ESCAPE)); }},
      {"OK", [](Pointer& p) {
         // The text has to match the one given to message() below, because the place of OK is
         // worked out from it.
         const frontend::Rect ok = frontend::layout_message_box("you are win", widths).ok;
         p.click(ok.x + ok.w / 2, ok.y + ok.h / 2);
       }},
  };
  for (const Closer& closer : closers) {
    SCOPED_TRACE(closer.what);
    KeyLog t;
    ScriptedMessageLoop loop;
    t.stage.platform.set_modal_host(&loop);
    bool open_after_other_input = false;
    // Runs inside message(), while the box is open. First come an ordinary key, Alt+Enter and a
    // click on the picture beneath, none of which may close the box; then the closer's own input
    // must.
    loop.script = [&] {
      t.pointer.type(key(SDLK_RIGHT));
      t.pointer.type(key(SDLK_RETURN, KMOD_LALT));  // fullscreen, not an answer
      t.pointer.click(50, 50);
      open_after_other_input = t.stage.platform.message_open();
      closer.act(t.pointer);
      EXPECT_FALSE(t.stage.platform.message_open());
    };
    t.stage.platform.message("you are win");
    // The flag starts as false, so this also proves that the script ran.
    EXPECT_TRUE(open_after_other_input);
    EXPECT_TRUE(t.keys.empty()) << "no key reached the screen under the box";
    EXPECT_TRUE(t.stage.log.empty()) << "no click either";
    t.pointer.type(key(SDLK_LEFT));
    EXPECT_EQ(t.keys, (std::vector<int>{37})) << "the screen has its keys back";
  }
}

TEST(Hints, AppearAfterHalfASecondAndGoAfterAWhileOrWhenThePointerLeaves) {
  frontend::HintTracker h;
  h.update(1000, "Gold:300  hp+300", {10, 20});
  EXPECT_FALSE(h.showing());
  // The delay runs from the first sight of the text: 1000 + 500.
  EXPECT_EQ(h.next_change_ms(), 1500);
  // The pointer moves within the same text, which does not start the delay again.
  h.update(1499, "Gold:300  hp+300", {12, 20});
  EXPECT_FALSE(h.showing());
  h.update(1500, "Gold:300  hp+300", {14, 20});
  EXPECT_TRUE(h.showing());
  // The hint is anchored where the pointer is when it appears, not at 10, where the wait began.
  EXPECT_EQ(h.anchor().x, 14);
  EXPECT_EQ(h.next_change_ms(), 1500 + frontend::HintTracker::kShownMs);
  h.update(1500 + frontend::HintTracker::kShownMs, "Gold:300  hp+300", {14, 20});
  EXPECT_FALSE(h.showing()) << "gone after a while";
  EXPECT_EQ(h.next_change_ms(), -1) << "and not back while the pointer stays";

  // An empty text means that nothing under the pointer has a hint. It ends the spent state above,
  // so the text at 9100 starts a new delay and shows at 9600.
  h.update(9000, "", {300, 300});
  h.update(9100, "gold:600 speed+7", {400, 300});
  h.update(9600, "gold:600 speed+7", {400, 300});
  EXPECT_TRUE(h.showing());
  EXPECT_EQ(h.text(), "gold:600 speed+7");
  h.update(9700, "", {500, 300});
  EXPECT_FALSE(h.showing()) << "gone when the pointer leaves";
  h.update(9800, "gold:600 speed+7", {400, 300});
  // Put away while still waiting, before it ever showed. It stays away even at 20000, since the
  // pointer has not left that text in between.
  h.dismiss();
  h.update(20000, "gold:600 speed+7", {400, 300});
  EXPECT_FALSE(h.showing()) << "a press puts it away";
}

TEST(Hints, ComeFromVisibleHintedPicturesUnderThePointer) {
  Stage stage;
  constexpr Row rows[] = {
      picture("Image42", 100, 100, 64, 64).shows("meadow").hinted("Gold:300  hp+300"),
      picture("Image43", 300, 100, 64, 64).shows("meadow").hinted("hidden").hidden(),
  };
  stage.show(rows);
  Pointer p{stage, Viewport(1600, 900)};
  p.move(p.pixel(120, 120));
  // The first refresh after the move starts the delay at time 0, so nothing shows yet; the one at
  // kDelayMs ends it.
  p.router.refresh(0, p.view);
  EXPECT_EQ(p.router.overlay().hint, "");
  p.router.refresh(frontend::HintTracker::kDelayMs, p.view);
  EXPECT_EQ(p.router.overlay().hint, "Gold:300  hp+300");
  // The anchor is a logical point, mapped back from the window's pixel.
  EXPECT_EQ(p.router.overlay().hint_anchor.x, 120);
  p.move(p.pixel(320, 120));
  p.router.refresh(5000, p.view);
  // A second later, longer than the delay, so the empty hint means that there is none and not that
  // it is still waiting.
  p.router.refresh(6000, p.view);
  EXPECT_EQ(p.router.overlay().hint, "") << "a hidden picture shows no hint";
}

}  // namespace
}  // namespace desktop_test
