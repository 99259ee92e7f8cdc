// Pixel tests of drawing a screen: order, colour keys, stretching and clipping, windowed components, hidden ones.
#include <gtest/gtest.h>

#include "tests/sdl/glyphs.h"
#include "tests/sdl/offscreen.h"
#include "tests/sdl/stage.h"
#include "ui/layout.h"

namespace desktop_test {
namespace {

using namespace ui;

// Draws small made-up screens into an offscreen picture and compares the colour of chosen points
// with what the drawing rules demand. A test hands a table of rows to the stage, calls out.draw,
// and reads back either through at(), which takes logical points, or through out.pixel(), which
// takes output pixels. A change to a component shows only after the next out.draw, so tests that
// alter something draw again before they look. kScreen is the colour expected where the screen
// itself shows through.
const Color kScreen{10, 20, 30};

// Every pixel test runs at the logical size, and scaled up with bars at the sides or at the top and bottom.
class Drawing : public ::testing::TestWithParam<SDL_Point> {
 protected:
  Stage stage;
  // Must stay below stage: members are built in the order they are declared, and this one is given
  // the stage's pictures.
  Offscreen out{GetParam().x, GetParam().y, stage.pictures.all()};

  Color at(int x, int y) { return out.at(x, y); }
};

TEST_P(Drawing, PicturesAndLabelsFollowTheDrawingOrder) {
  constexpr Row rows[] = {
      picture("A", 100, 100, 40, 40).shows("red"),
      picture("B", 120, 120, 40, 40).shows("blue"),
      label("L", 150, 150, 20, 20, ""),  // no text: only its background
  };
  Screen& s = stage.show(rows);
  out.draw(stage.platform);
  // Only A covers (105, 105). A and B share (130, 130), since A ends at 139 and B starts at 120,
  // and B and L share (155, 155).
  EXPECT_EQ(at(105, 105), colour(kRed));
  EXPECT_EQ(at(130, 130), colour(kBlue)) << "created later, drawn over";
  EXPECT_EQ(at(155, 155), kScreen) << "an opaque label fills its box with the screen's colour";

  // Two moves in a row turn the order A, B, L into B, A, L and then L, B, A, so A covers B and B
  // covers L.
  s.send_to_back(s.at("B"));
  s.send_to_back(s.at("L"));
  out.draw(stage.platform);
  EXPECT_EQ(at(130, 130), colour(kRed)) << "sent to the back, drawn under";
  EXPECT_EQ(at(155, 155), colour(kBlue));

  s.bring_to_front(s.at("B"));
  out.draw(stage.platform);
  EXPECT_EQ(at(130, 130), colour(kBlue));
}

TEST_P(Drawing, TransparentBitmapLeavesOutItsBottomLeftColour) {
  constexpr Row rows[] = {
      picture("Ground", 0, 0, 300, 200).shows("meadow").stretched(),
      picture("Keyed", 50, 50, 40, 40).shows("red").see_through(),
      picture("Opaque", 150, 50, 40, 40).shows("red"),
  };
  stage.show(rows);
  out.draw(stage.platform);
  // B's box runs from 50 to 89 downwards, so (50, 89) is the picture's bottom-left corner, the
  // pixel that sets the key colour. The ground is stretched, so its colour is compared with near
  // and not exactly.
  EXPECT_TRUE(near(at(50, 89), colour(kLeaf))) << "the key colour lets the ground show";
  EXPECT_EQ(at(70, 70), colour(kRed));
  EXPECT_EQ(at(150, 89), colour(kKey)) << "without Transparent the key colour is drawn";
  EXPECT_EQ(at(170, 70), colour(kRed));
}

TEST_P(Drawing, StretchedPicturesFillTheirBoxOthersKeepTheirSizeAndAreClipped) {
  constexpr Row rows[] = {
      picture("Stretched", 10, 300, 80, 40).shows("wide").stretched(),
      picture("OwnSize", 110, 300, 80, 40).shows("wide"),
      picture("Small", 210, 300, 10, 5).shows("wide"),
  };
  stage.show(rows);
  out.draw(stage.platform);
  // At its own size the picture would end at (29, 309), so blue at (85, 335) can only come from
  // scaling.
  EXPECT_EQ(at(85, 335), colour(kBlue)) << "a 20 x 10 picture scaled to 80 x 40";
  EXPECT_EQ(at(115, 305), colour(kBlue));
  EXPECT_EQ(at(185, 335), kScreen) << "drawn at 20 x 10 from the top-left corner";
  EXPECT_EQ(at(215, 302), colour(kBlue));
  // The 20-point picture would reach x = 229 but the box ends at 219, so only clipping leaves this
  // point bare.
  EXPECT_EQ(at(225, 302), kScreen) << "cut at the edge of its 10 x 5 box";
}

TEST_P(Drawing, NothingIsDrawnOutsideTheClientArea) {
  constexpr Row rows[] = {picture("Huge", -500, -500, 3000, 3000).shows("blue").stretched()};
  stage.show(rows);
  out.draw(stage.platform);
  // The bars lie outside the logical picture, so they are checked in output pixels, just past the
  // edges of the content rectangle. A bar exists only where the window's shape leaves room, hence
  // the guard on each check.
  const frontend::Viewport v = out.view();
  const frontend::Rect content = v.content();
  EXPECT_EQ(at(0, 0), colour(kBlue));
  EXPECT_EQ(at(kClientWidth - 1, kClientHeight - 1), colour(kBlue));
  // The bars around the picture stay black.
  if (content.x > 0) {
    EXPECT_EQ(out.pixel(content.x - 1, content.y), colors::clBlack);
  }
  if (content.x + content.w < v.output_width()) {
    EXPECT_EQ(out.pixel(content.x + content.w, 10), colors::clBlack);
  }
  if (content.y > 0) {
    EXPECT_EQ(out.pixel(content.x, content.y - 1), colors::clBlack);
  }
  if (content.y + content.h < v.output_height()) {
    EXPECT_EQ(out.pixel(10, content.y + content.h), colors::clBlack);
  }
}

TEST_P(Drawing, PanelsButtonsAndEditsLieAboveEveryPicture) {
  constexpr Row rows[] = {
      panel("Panel1", 400, 100, 60, 30).coloured(colors::clYellow),
      button("Button1", 400, 200, 75, 25, ""),
      edit("Edit1", 400, 300, 100, 21),
      picture("Cover", 380, 80, 150, 260).shows("red").stretched(),
  };
  stage.show(rows);
  out.draw(stage.platform);
  // Cover is the last row and its box encloses the other three, so by creation order alone these
  // points would be red. The captions are empty, so no letter can fall on a sampled point.
  EXPECT_EQ(at(405, 105), colors::clYellow);
  EXPECT_EQ(at(410, 210), colors::clBtnFace);
  EXPECT_EQ(at(410, 310), colors::clBtnFace);
  EXPECT_EQ(at(390, 90), colour(kRed)) << "the picture around them is still drawn";
}

TEST_P(Drawing, HiddenPicturesAreNotDrawn) {
  constexpr Row rows[] = {
      picture("Under", 100, 100, 40, 40).shows("blue"),
      picture("Over", 100, 100, 40, 40).shows("red").hidden(),
  };
  Screen& s = stage.show(rows);
  out.draw(stage.platform);
  EXPECT_EQ(at(120, 120), colour(kBlue));
  // Setting the field is enough: the next draw reads it, and the screen need not be shown again.
  s.at("Over").visible = true;
  out.draw(stage.platform);
  EXPECT_EQ(at(120, 120), colour(kRed));
}

// Pixels of the box that are close to `c`.
int count_near(const Offscreen& out, frontend::Rect box, Color c) {
  int n = 0;
  for (int y = box.y; y < box.y + box.h; ++y) {
    for (int x = box.x; x < box.x + box.w; ++x) n += near(out.pixel(x, y), c, 40) ? 1 : 0;
  }
  return n;
}

TEST_P(Drawing, ButtonsLookPushedWhileHeldAndGreyWhenDisabled) {
  constexpr Row rows[] = {button("Button1", 300, 300, 120, 40, "начать").in(Font{.family = "Tahoma", .height = 20})};
  Screen& s = stage.show(rows);
  Component& b = s.at("Button1");
  const frontend::Rect box = out.view().rect_px(300, 300, 120, 40);
  // Leaves out 3 output pixels on each side, so that the lines of the button's edge are not
  // counted as caption.
  const frontend::Rect inner{box.x + 3, box.y + 3, box.w - 6, box.h - 6};

  out.draw(stage.platform);
  EXPECT_EQ(out.pixel(box.x, box.y), colors::clWhite) << "raised: lit from the top left";
  EXPECT_GT(count_near(out, inner, colors::clBlack), 20) << "black caption";

  frontend::Overlay held;
  // The overlay is filled in by hand here, without an input router. It holds for this one draw:
  // the later draw passes none and shows the button released.
  held.pushed = &b;
  out.draw(stage.platform, held);
  EXPECT_NE(out.pixel(box.x, box.y), colors::clWhite) << "pushed in: shadowed at the top left";

  b.set_enabled(false);
  out.draw(stage.platform);
  EXPECT_EQ(count_near(out, inner, colors::clBlack), 0) << "no black caption when disabled";
  // Black and this grey differ by 160 in each channel, far more than the tolerance of 40, so
  // neither count picks up pixels of the other caption.
  EXPECT_GT(count_near(out, inner, Color{160, 160, 160}), 20) << "a grey one instead";
}

TEST_P(Drawing, RadioButtonsShowWhetherTheyAreChecked) {
  constexpr Row rows[] = {radio("RadioButton1", 500, 140, 17, 17)};
  Screen& s = stage.show(rows);
  out.draw(stage.platform);
  // Read before the second draw, which replaces the picture. The point is 8 down in a box 17 high,
  // so it lies on the middle row, where the dot appears.
  const Color centre_unchecked = at(506, 148);
  s.check_radio(s.at("RadioButton1"));
  out.draw(stage.platform);
  EXPECT_EQ(centre_unchecked, colors::clWhite);
  EXPECT_EQ(at(506, 148), colors::clBlack);
}

TEST_P(Drawing, CyrillicCaptionsAreDrawnWithEveryGlyph) {
  constexpr Font kCorsiva{.family = "Monotype Corsiva", .height = 21, .bold = true, .italic = true,
                          .color = colors::clWhite};
  constexpr Row rows[] = {
      panel("Panel1", 100, 400, 300, 40, "выбери свою судьбу"),
      label("Label3", 100, 500, 600, 25, "Убейте двух слабых главарей").in(kCorsiva),
  };
  Screen& s = stage.show(rows);
  out.draw(stage.platform);
  for (const char* name : {"Panel1", "Label3"}) {
    const Component& c = s.at(name);
    desktop::FontShelf shelf;
    // Asks at the caption's own height and not at the default size of 16. Glyphs being present
    // does not prove that they were drawn, so the pixel count below checks that as well.
    EXPECT_EQ(missing_glyphs(shelf, frontend::choose_face(c.font), c.caption, c.font.height), "") << name;
    const frontend::Rect box = out.view().rect_px(c.left, c.top, c.width, c.height);
    EXPECT_GT(count_near(out, box, c.font.color), 30) << name << " shows its text";
  }
}

// At 1280x1200 the scale is 1280 / 1024 = 1.25, the picture is 744 * 1.25 = 930 high, and bars of
// 135 remain above and below. 1600x900 is limited by its height and gets side bars.
INSTANTIATE_TEST_SUITE_P(Sizes, Drawing,
                         ::testing::Values(SDL_Point{1024, 744}, SDL_Point{1600, 900}, SDL_Point{1280, 1200}),
                         [](const auto& info) {
                           return std::to_string(info.param.x) + "x" + std::to_string(info.param.y);
                         });

}  // namespace
}  // namespace desktop_test
