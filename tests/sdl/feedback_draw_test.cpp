// Pixel tests of the feedback as the desktop draws it, at the logical size and twice it: shapes and rings, the flash of a blow, numbers, health bars and the covered hero's outline.
#include <gtest/gtest.h>

#include <sstream>

#include "assets/catalog.h"
#include "facts/game_facts.h"
#include "frontend/cues.h"
#include "frontend/end_card.h"
#include "frontend/feedback.h"
#include "tests/sdl/offscreen.h"
#include "tests/sdl/stage.h"
#include "commands/interpreter.h"

namespace desktop_test {
namespace {

using frontend::DrawList;
using frontend::Op;

// The logical picture's scale on an output of `width` pixels.
int scale_of(int width) { return width / ui::kClientWidth; }

class FeedbackDrawing : public ::testing::TestWithParam<SDL_Point> {
 protected:
  int scale() const { return scale_of(GetParam().x); }
};

// A 40 x 40 red bitmap with a key-coloured frame one pixel wide, drawn at
// (100, 100) on the screen's colour and then its shape or its ring in white.
TEST_P(FeedbackDrawing, AShapeCoversThePicturesOwnPixelsAndItsRingOnlyTheirEdgeScaledWithIt) {
  Stage stage;
  Offscreen out(GetParam().x, GetParam().y, stage.pictures.all());
  const ui::ImageAsset& red = *stage.pictures.find("red");
  const int s = scale();
  const frontend::Rect dst{100 * s, 100 * s, 40 * s, 40 * s};
  const ui::Color ground{10, 20, 30};
  for (const bool ring : {false, true}) {
    SCOPED_TRACE(ring ? "ring" : "shape");
    DrawList list{GetParam().x, GetParam().y, {}};
    list.commands.push_back({.op = Op::Clear, .rect = {0, 0, list.width, list.height}, .colour = ground});
    list.commands.push_back({.op = Op::Picture, .rect = dst, .picture = &red, .keyed = true});
    list.commands.push_back({.op = Op::Shape, .rect = dst, .colour = {255, 255, 255}, .picture = &red,
                             .keyed = true, .alpha = 255, .ring = ring});
    out.replay(list);
    // In picture pixels: the key frame at 0, the edge's two pixels at 1 and 2, the inside from 3.
    const auto at = [&](int x, int y) { return out.pixel((100 + x) * s + s / 2, (100 + y) * s + s / 2); };
    EXPECT_EQ(at(0, 20), ground) << "the key colour is no part of the shape";
    EXPECT_EQ(at(1, 20), (ui::Color{255, 255, 255}));
    EXPECT_EQ(at(2, 20), (ui::Color{255, 255, 255}));
    EXPECT_EQ(at(20, 38), (ui::Color{255, 255, 255}));
    const ui::Color inside = ring ? colour(kRed) : ui::Color{255, 255, 255};
    EXPECT_EQ(at(3, 20), inside);
    EXPECT_EQ(at(20, 20), inside);
  }
  // Half laid over: halfway between the picture and white.
  DrawList list{GetParam().x, GetParam().y, {}};
  list.commands.push_back({.op = Op::Clear, .rect = {0, 0, list.width, list.height}, .colour = ground});
  list.commands.push_back({.op = Op::Picture, .rect = dst, .picture = &red, .keyed = true});
  list.commands.push_back({.op = Op::Shape, .rect = dst, .colour = {255, 255, 255}, .picture = &red, .keyed = true,
                           .alpha = 128});
  out.replay(list);
  EXPECT_TRUE(near(out.pixel(120 * s, 120 * s), {228, 128, 128}, 3));
  EXPECT_EQ(out.pixel(100 * s, 120 * s), ground);
}

// The game on the simulator's commands, its frames drawn with the feedback.
struct Fight {
  std::ostringstream answers, errors;
  commands::Interpreter sim{answers, errors, [](std::string&) { return false; }};
  frontend::GameFacts facts = facts::of(sim.game());
  frontend::CueSource cues{sim.game().ui, facts};
  frontend::Feedback feedback{facts, {}};
  Offscreen out;

  explicit Fight(SDL_Point size) : out(size.x, size.y, assets::all()) { cues.add_listener(&feedback); }
  void run(std::initializer_list<std::string_view> lines) {
    for (std::string_view l : lines) {
      sim.execute(l);
      cues.observe();
    }
    ASSERT_EQ(errors.str(), "");
  }
  DrawList draw() {
    feedback.update(sim.game().ui.clock().now_ms());
    frontend::Overlay overlay;
    overlay.feedback = &feedback;
    return out.draw(sim.game().ui, overlay);
  }
  const ui::Component& at(std::string_view name) { return sim.game().Form5.screen->at(name); }
  // Pixels of a logical box that `is` holds for.
  template <class Is>
  int count_if(frontend::Rect box, Is is) {
    const frontend::Rect px = out.view().rect_px(box.x, box.y, box.w, box.h);
    int n = 0;
    for (int y = px.y; y < px.y + px.h; ++y) {
      for (int x = px.x; x < px.x + px.w; ++x) n += is(out.pixel(x, y)) ? 1 : 0;
    }
    return n;
  }
  int count(frontend::Rect box, ui::Color c, int tolerance = 8) {
    return count_if(box, [&](ui::Color p) { return near(p, c, tolerance); });
  }
  // Pixels light in every channel: a flash lays white over a sprite.
  int light(frontend::Rect box) {
    return count_if(box, [](ui::Color p) { return p.r >= 170 && p.g >= 170 && p.b >= 170; });
  }
};

constexpr ui::Color kOutline{255, 232, 64}, kBlow{255, 240, 140}, kHurt{255, 80, 64};
constexpr ui::Color kBarHealthy{60, 200, 60}, kBarEmpty{70, 16, 16};

TEST_P(FeedbackDrawing, AFightShowsItsBlowsTheHurtEnemysBarAndTheCoveredHerosOutline) {
  Fight f(GetParam());
  const int area = scale() * scale();
  // A human in the warriors' arena, a warrior on the hero and the others
  // kept away: the next fight tick is one blow each way.
  f.run({"click Button1", "click RadioButton1", "click Button1", "key 39 34", "set Form5.Timer2.Enabled false",
         "set Form5.Timer3.Enabled false", "set Form5.Image3.Left 150", "set Form5.Image3.Top 300",
         "set Form5.Image4.Left 600", "set Form5.Image5.Left 700", "wait 100"});
  ASSERT_EQ(f.sim.game().hero.HeroHp, 500 - 3);
  const ui::Component& warrior = f.at("Image3");
  const frontend::Rect sprite{warrior.left, warrior.top, 50, 50};
  f.draw();
  // The flash: the warrior's and the hero's own pixels light.
  const int flashed = f.light(sprite);
  EXPECT_GT(flashed, 300 * area);
  // The numbers: the warrior's blow to the right, the hero's to the left, above them.
  EXPECT_GT(f.count({sprite.x + 25, sprite.y - 60, 60, 48}, kBlow), 20 * area);
  EXPECT_GT(f.count({sprite.x - 40, sprite.y - 60, 60, 48}, kHurt), 20 * area);
  // The bar above the warrior, hurt by 20 of its 400: all but a twentieth green.
  // Its inside is 48 points wide below a frame of one: 19 twentieths green.
  EXPECT_EQ(f.count({sprite.x + 1, sprite.y - 10, 45, 5}, kBarHealthy), 45 * 5 * area);
  EXPECT_EQ(f.count({sprite.x + 47, sprite.y - 10, 2, 5}, kBarEmpty), 2 * 5 * area) << "its hurt end dark";
  EXPECT_EQ(f.count({600, f.at("Image4").top - 12, 60, 12}, kBarHealthy), 0) << "an enemy not hurt has none";

  // Once the flash is over, the hero's outline shows over the warrior.
  f.run({"wait 110"});
  f.draw();
  EXPECT_LT(f.light(sprite), flashed / 4);
  EXPECT_GT(f.count(sprite, kOutline, 4), 100 * area);
  // The warrior steps off: no outline.
  f.run({"set Form5.Image3.Left 400", "wait 10"});
  f.draw();
  EXPECT_EQ(f.count(sprite, kOutline, 4), 0);
}

TEST_P(FeedbackDrawing, TheEndCardShowsItsButtonWhereAClickFindsIt) {
  Offscreen out(GetParam().x, GetParam().y, {});
  out.replay(frontend::build_end_card(out.view(), out.texts(), i18n::Catalog{}, false));
  const frontend::Rect b = frontend::end_card_button();
  EXPECT_EQ(out.at(b.x + 4, b.y + 4), ui::colors::clBtnFace);
  EXPECT_EQ(out.at(b.x - 20, b.y), (ui::Color{32, 32, 32})) << "on the card";
  EXPECT_EQ(out.at(10, 10), ui::colors::clBlack);
  // Its caption, dark on the button's face.
  int caption = 0;
  for (int y = b.y; y < b.y + b.h; ++y) {
    for (int x = b.x; x < b.x + b.w; ++x) caption += near(out.at(x, y), ui::colors::clBlack, 60);
  }
  EXPECT_GT(caption, 150);
}

INSTANTIATE_TEST_SUITE_P(Scales, FeedbackDrawing, ::testing::Values(SDL_Point{1024, 744}, SDL_Point{2048, 1488}),
                         [](const auto& info) { return std::to_string(scale_of(info.param.x)) + "x"; });

}  // namespace
}  // namespace desktop_test
