// Pixel tests of walking, turning and falling sprites at 1x and 2x: mirrored pictures, sharper versions cut by a clip, frames in the sprite's box.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "assets/catalog.h"
#include "assets/motion_frames.h"
#include "frontend/frame.h"
#include "frontend/motion.h"
#include "frontend/sdl/replay.h"
#include "frontend/sdl/sharp_pictures.h"
#include "tests/sdl/offscreen.h"
#include "ui/layout.h"

namespace desktop_test {
namespace {

const ui::Color kGround{30, 90, 40};

// The game's pictures and frames, drawn into a window `scale` times the
// game's size as the desktop does: from the sharper versions where larger.
struct Window {
  explicit Window(int scale)
      : out(ui::kClientWidth * scale, ui::kClientHeight * scale, assets::all()), sharp(out.renderer()) {
    out.pictures().know(assets::motion_frames());
  }

  void replay(const frontend::DrawList& list) {
    desktop::replay(list, out.renderer(), out.pictures(), out.texts(), &sharp);
    SDL_RenderFlush(out.renderer());
  }
  // One picture over the ground colour, cut by `clip` (none: the whole window).
  void draw(const ui::ImageAsset& asset, frontend::Rect at, bool mirrored, frontend::Rect clip = {}) {
    const frontend::Viewport v = out.view();
    frontend::DrawList list{v.output_width(), v.output_height(), {}};
    list.commands.push_back({.op = frontend::Op::Clear, .colour = kGround});
    if (!clip.empty()) list.commands.push_back({.op = frontend::Op::Clip, .rect = clip});
    list.commands.push_back(
        {.op = frontend::Op::Picture, .rect = at, .picture = &asset, .keyed = true, .mirrored = mirrored});
    replay(list);
  }
  std::vector<ui::Color> pixels(frontend::Rect r) const {
    std::vector<ui::Color> out_pixels;
    for (int y = r.y; y < r.y + r.h; ++y) {
      for (int x = r.x; x < r.x + r.w; ++x) out_pixels.push_back(out.pixel(x, y));
    }
    return out_pixels;
  }

  Offscreen out;
  desktop::SharpPictures sharp;
};

// Pixels of `r` with left and right swapped.
std::vector<ui::Color> mirror(const std::vector<ui::Color>& pixels, frontend::Rect r) {
  std::vector<ui::Color> out(pixels.size());
  for (int y = 0; y < r.h; ++y) {
    for (int x = 0; x < r.w; ++x) out[std::size_t(y * r.w + x)] = pixels[std::size_t(y * r.w + (r.w - 1 - x))];
  }
  return out;
}

class MotionDrawing : public ::testing::TestWithParam<int> {};

TEST_P(MotionDrawing, AMirroredSpriteIsTheMirrorImageOfItselfEvenWhereAClipCutsIt) {
  const int scale = GetParam();
  Window w(scale);
  for (const char* name : {"hero_human", "golem"}) {
    SCOPED_TRACE(name);
    const ui::ImageAsset& asset = *assets::find(name);
    // 1.5 times its size on the window: the 2x window draws it from a sharper version resized.
    const frontend::Rect at{40 * scale, 30 * scale, asset.width * scale * 3 / 2, asset.height * scale * 3 / 2};
    w.draw(asset, at, false);
    const std::vector<ui::Color> plain = w.pixels(at);
    w.draw(asset, at, true);
    const std::vector<ui::Color> turned = w.pixels(at);
    EXPECT_NE(turned, plain) << "no picture of the game is its own mirror image";
    EXPECT_EQ(turned, mirror(plain, at));

    // A clip over its left third shows the right third of the picture, turned.
    const frontend::Rect left{at.x, at.y, at.w / 3, at.h};
    w.draw(asset, at, true, left);
    const std::vector<ui::Color> cut = w.pixels(at);
    std::vector<ui::Color> expected = mirror(plain, at);
    for (int y = 0; y < at.h; ++y) {
      for (int x = left.w; x < at.w; ++x) expected[std::size_t(y * at.w + x)] = kGround;
    }
    EXPECT_EQ(cut, expected);
  }
}

// A flash or an outline over a mirrored sprite is laid in the mirrored shape,
// so it covers the frame as drawn and not its picture's unturned place.
TEST_P(MotionDrawing, AMirroredSpritesShapeIsTheMirrorImageOfItsShape) {
  const int scale = GetParam();
  Window w(scale);
  const ui::ImageAsset& asset = *std::find_if(assets::motion_frames().begin(), assets::motion_frames().end(),
                                               [](const ui::ImageAsset& a) { return a.name == "hero_human_walk1"; });
  const frontend::Rect at{40 * scale, 30 * scale, asset.width * scale, asset.height * scale};
  for (const bool ring : {false, true}) {
    SCOPED_TRACE(ring ? "ring" : "shape");
    const auto shape = [&](bool mirrored) {
      const frontend::Viewport v = w.out.view();
      frontend::DrawList list{v.output_width(), v.output_height(), {}};
      list.commands.push_back({.op = frontend::Op::Clear, .colour = kGround});
      list.commands.push_back({.op = frontend::Op::Shape, .rect = at, .colour = {255, 255, 255}, .picture = &asset,
                               .keyed = true, .mirrored = mirrored, .alpha = 255, .ring = ring});
      w.replay(list);
      return w.pixels(at);
    };
    const std::vector<ui::Color> plain = shape(false), turned = shape(true);
    EXPECT_NE(turned, plain);
    EXPECT_EQ(turned, mirror(plain, at));
  }
}

// A sprite on a screen, changed as the game changes it, drawn with the
// sprites followed: the frame the motion chose, where the picture would be.
struct SpriteCase {
  ui::Row row;
  int dx;                  // moved this far, or
  const char* turns_into;  // given this picture
  const char* frame;       // the frame then drawn,
  int width, height;       // at this logical size from the box's corner (stretched: the box)
  bool mirrored;
};

const SpriteCase kSprites[] = {
    // The hero faces right: going left, it walks mirrored.
    {ui::picture("Image1", 300, 200, 50, 50).shows("hero_human").see_through(), -5, nullptr,
     "hero_human_walk1", 50, 50, true},
    // The scorpion faces left and is stretched to its box: going right, mirrored.
    {ui::picture("Image3", 300, 200, 105, 105).shows("scorpion").stretched().see_through(), 3, nullptr,
     "scorpion_walk1", 105, 105, true},
    // A block falls into its puddle's size, drawn from the corner of its wider box, not mirrored.
    {ui::picture("Image2", 300, 200, 105, 97).shows("block_monster").see_through(), 0,
     "block_monster_puddle", "block_monster_fall1", 97, 97, false},
};

TEST_P(MotionDrawing, ASpriteThatWalksOrFallsShowsItsFrameInItsBox) {
  const int scale = GetParam();
  for (const SpriteCase& c : kSprites) {
    SCOPED_TRACE(c.frame);
    Window w(scale);
    ui::VirtualClock clock;
    ui::Platform platform{clock, assets::find};
    const ui::Row rows[] = {c.row};
    ui::Screen& screen = platform.create_screen({.name = "S", .color = kGround}, rows);
    platform.show(screen);
    frontend::Motion motion(frontend::MotionFrames(assets::motion_frames()), false);
    motion.observe(&screen, 0);
    ui::Component& sprite = *screen.components().front();
    sprite.left += c.dx;
    if (c.turns_into) sprite.picture = ui::Picture(assets::find(c.turns_into));
    motion.observe(&screen, 10);
    frontend::Overlay overlay;
    overlay.sprites = &motion;
    const frontend::Viewport v = w.out.view();
    w.replay(frontend::build_frame(platform, overlay, v, w.out.texts()));
    const frontend::Rect box = v.rect_px(sprite.left, sprite.top, sprite.width, sprite.height);
    const std::vector<ui::Color> drawn = w.pixels(box);

    const frontend::Rect at = v.rect_px(sprite.left, sprite.top, c.width, c.height);
    w.draw(*std::find_if(assets::motion_frames().begin(), assets::motion_frames().end(),
                         [&](const ui::ImageAsset& a) { return a.name == c.frame; }),
           at, c.mirrored, box);
    EXPECT_EQ(drawn, w.pixels(box));
  }
}

INSTANTIATE_TEST_SUITE_P(Scales, MotionDrawing, ::testing::Values(1, 2),
                         [](const ::testing::TestParamInfo<int>& p) { return std::to_string(p.param) + "x"; });

}  // namespace
}  // namespace desktop_test
