// Sprites drawn enlarged from their sharper versions: like their drawing at that size, clean edges, the same pixels covered.
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <thread>

#include <cstdlib>
#include <fstream>
#include <functional>
#include <iterator>
#include <span>
#include <string>
#include <vector>

#include "assets/catalog.h"
#include "assets/hires/png_pixels.h"
#include "assets/hires/sharp_versions.h"
#include "frontend/damage.h"
#include "frontend/draw_list.h"
#include "frontend/sdl/fonts.h"
#include "frontend/sdl/picture_cache.h"
#include "frontend/sdl/replay.h"
#include "frontend/sdl/sharp_pictures.h"
#include "frontend/sdl/sharp_size.h"
#include "frontend/sdl/sharp_sources.h"
#include "frontend/sdl/sharp_upload.h"
#include "frontend/viewport.h"

namespace {

using desktop::SurfacePtr;

constexpr SDL_Color kBackground{205, 220, 235, 255};

struct Rgb {
  int r, g, b;
  bool operator==(const Rgb&) const = default;
};

int channel_gap(Rgb a, Rgb b) { return std::max({std::abs(a.r - b.r), std::abs(a.g - b.g), std::abs(a.b - b.b)}); }
int brightness(Rgb c) { return 2 * c.r + 5 * c.g + c.b; }  // roughly as the eye weighs them, times 8

// A window of the given size drawn by SDL's software renderer.
class Window {
 public:
  Window(int width, int height)
      : surface_(SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888)),
        renderer_(SDL_CreateSoftwareRenderer(surface_.get())),
        view_(width, height) {
    clear();
  }
  SDL_Renderer* renderer() const { return renderer_.get(); }
  const frontend::Viewport& view() const { return view_; }

  // One picture command, clipped to `clip` (the whole window when empty),
  // replayed as the desktop does: from the picture itself, or from its
  // sharper version where `sharp` is given.
  void replay_picture(const ui::ImageAsset& asset, const SDL_Rect& dst, desktop::PictureCache& own,
                      desktop::SharpPictures* sharp, SDL_Rect clip = {}) {
    if (clip.w == 0) clip = {0, 0, view_.output_width(), view_.output_height()};
    frontend::DrawList list{view_.output_width(), view_.output_height(), {}};
    frontend::DrawCommand cut, picture;
    cut.op = frontend::Op::Clip, cut.rect = {clip.x, clip.y, clip.w, clip.h};
    picture.op = frontend::Op::Picture, picture.rect = {dst.x, dst.y, dst.w, dst.h};
    picture.picture = &asset, picture.keyed = true;
    list.commands = {cut, picture};
    desktop::replay(list, renderer_.get(), own, texts_, sharp);
  }

  // A whole list replayed as the desktop does, or only inside `areas`.
  void replay(const frontend::DrawList& list, desktop::PictureCache& own, desktop::SharpPictures& sharp,
              std::span<const frontend::Rect> areas = {}) {
    desktop::replay(list, renderer_.get(), own, texts_, &sharp, areas);
  }
  frontend::TextMeasure& texts() { return texts_; }

  void clear() {
    SDL_SetRenderDrawColor(renderer_.get(), kBackground.r, kBackground.g, kBackground.b, 255);
    SDL_RenderClear(renderer_.get());
  }
  Rgb pixel(int x, int y) {
    SDL_RenderFlush(renderer_.get());
    const auto* row = static_cast<const Uint32*>(surface_->pixels) + std::ptrdiff_t{y} * surface_->pitch / 4;
    Uint8 r = 0, g = 0, b = 0;
    SDL_GetRGB(row[x], surface_->format, &r, &g, &b);
    return {r, g, b};
  }
  // Which pixels of `area` `draw` covers with at least `alpha` (of 255): it
  // draws once on black and once on white, and a pixel of alpha a differs
  // between the two by 255 - a in every channel, whatever its colour.
  std::vector<bool> covered(const SDL_Rect& area, int alpha, const std::function<void()>& draw) {
    std::vector<int> on_black;
    for (Uint8 shade : {Uint8{0}, Uint8{255}}) {
      SDL_SetRenderDrawColor(renderer_.get(), shade, shade, shade, 255);
      SDL_RenderClear(renderer_.get());
      draw();
      for (int y = area.y; y < area.y + area.h; ++y) {
        for (int x = area.x; x < area.x + area.w; ++x) {
          const Rgb p = pixel(x, y);
          if (shade == 0) on_black.push_back(p.r + p.g + p.b);
          else on_black[std::size_t(y - area.y) * area.w + (x - area.x)] -= p.r + p.g + p.b;
        }
      }
    }
    std::vector<bool> out(on_black.size());
    // on_black now holds -3 * (255 - a) for each pixel.
    for (std::size_t i = 0; i < out.size(); ++i) out[i] = 3 * 255 + on_black[i] >= 3 * alpha;
    return out;
  }

 private:
  SurfacePtr surface_;
  desktop::RendererPtr renderer_;
  frontend::Viewport view_;
  desktop::FontShelf fonts_;
  desktop::TextCache texts_{renderer_.get(), fonts_};
};

std::vector<unsigned char> read_file(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// The SVG drawn at exactly `size`, as the asset script rendered it: the
// sharper version itself at 2x, a reference render otherwise.
hires::RgbaImage drawing_at(const ui::ImageAsset& asset, const SDL_Rect& size) {
  std::vector<unsigned char> png;
  if (size.w == asset.width * 2 && size.h == asset.height * 2) {
    const auto bytes = hires::sharp_png(asset, 2);
    png.assign(bytes.begin(), bytes.end());
  } else {
    png = read_file(std::string(ORBOVARN_HIRES_REFERENCES) + "/" + std::string(asset.name) + "_" +
                    std::to_string(size.w) + "x" + std::to_string(size.h) + ".png");
  }
  hires::DecodedPng decoded = hires::decode_png(png);
  EXPECT_EQ(decoded.error, "") << asset.name << " at " << size.w << " x " << size.h;
  return decoded.image;
}

// A premultiplied pixel over the background.
Rgb over_background(const std::uint8_t* p) {
  const int rest = 255 - p[3];
  return {p[0] + (kBackground.r * rest + 127) / 255, p[1] + (kBackground.g * rest + 127) / 255,
          p[2] + (kBackground.b * rest + 127) / 255};
}

struct Case {
  const char* picture;
  SDL_Point window;  // 2048 x 1488 is twice the game's size; 1920 x 1080 about 1.45 times
};

class SharpDrawing : public ::testing::TestWithParam<Case> {
 protected:
  void SetUp() override {
    asset = assets::find(GetParam().picture);
    ASSERT_NE(asset, nullptr);
    // The sprite at the client area's top-left corner, at its own size.
    const frontend::Rect r = window.view().rect_px(0, 0, asset->width, asset->height);
    dst = {r.x, r.y, r.w, r.h};
  }
  void draw_sharp() {
    desktop::SharpPictures sharp(window.renderer());
    window.replay_picture(*asset, dst, own(), &sharp);
  }
  // The picture itself, ready to draw as at 1x.
  desktop::PictureCache& own() {
    if (!own_) {
      std::string error;
      own_ = desktop::PictureCache::load(window.renderer(), {asset, 1}, error);
      EXPECT_TRUE(own_) << error;
    }
    return *own_;
  }
  std::unique_ptr<desktop::PictureCache> own_;

  Window window{GetParam().window.x, GetParam().window.y};
  const ui::ImageAsset* asset = nullptr;
  SDL_Rect dst{};
};

TEST_P(SharpDrawing, LooksLikeItsDrawingRenderedAtThatSize) {
  draw_sharp();
  const hires::RgbaImage drawing = drawing_at(*asset, dst);
  ASSERT_EQ(drawing.width, dst.w);
  ASSERT_EQ(drawing.height, dst.h);
  double total = 0;
  int far = 0, worst = 0;
  for (int y = 0; y < dst.h; ++y) {
    for (int x = 0; x < dst.w; ++x) {
      const int gap = channel_gap(window.pixel(dst.x + x, dst.y + y), over_background(drawing.at(x, y)));
      total += gap;
      far += gap > 48;
      worst = std::max(worst, gap);
    }
  }
  const double pixels = double(dst.w) * dst.h;
  // At exactly twice its size the picture is its 2x version, pixel for pixel.
  if (dst.w == asset->width * 2 && dst.h == asset->height * 2) {
    EXPECT_LE(worst, 2);
  }
  EXPECT_LT(total / pixels, 4.5) << "mean difference";
  EXPECT_LT(far / pixels, 0.01) << "share of pixels far off";
}

TEST_P(SharpDrawing, EdgesShowNeitherTheKeyColourNorADarkRim) {
  draw_sharp();
  const hires::RgbaImage drawing = drawing_at(*asset, dst);
  const Rgb key{255, 0, 255};
  int rim = 0;
  double darker = 0;  // how much darker than the drawing the edge is drawn, added up
  for (int y = 0; y < dst.h; ++y) {
    for (int x = 0; x < dst.w; ++x) {
      const Rgb shown = window.pixel(dst.x + x, dst.y + y);
      EXPECT_GT(channel_gap(shown, key), 40) << "key colour at " << x << ", " << y;
      const std::uint8_t* p = drawing.at(x, y);
      if (p[3] == 0 || p[3] == 255) continue;
      ++rim;
      // An edge pixel blends the figure's colours around it with what lies
      // behind, so it is no darker than the darkest of them; blending with
      // the black of empty pixels would make it so.
      int darkest = brightness({kBackground.r, kBackground.g, kBackground.b});
      for (int ny = std::max(0, y - 1); ny <= std::min(dst.h - 1, y + 1); ++ny) {
        for (int nx = std::max(0, x - 1); nx <= std::min(dst.w - 1, x + 1); ++nx) {
          if (drawing.at(nx, ny)[3] > 0) darkest = std::min(darkest, brightness(over_background(drawing.at(nx, ny))));
        }
      }
      EXPECT_GE(brightness(shown), darkest - 8 * 8) << "dark rim at " << x << ", " << y;
      darker += brightness(over_background(p)) - brightness(shown);
    }
  }
  EXPECT_GT(rim, dst.w) << "the drawing's outline should be smooth";
  // Blending colour that was already multiplied by alpha a second time
  // darkens the whole outline by 2 to 6 levels; resizing alone spreads the
  // sprites' dark outlines outward by less than 2.
  EXPECT_LT(darker / rim / 8, 2.5) << "the outline is drawn darker on average, in levels";
}

TEST_P(SharpDrawing, CoversTheSamePixelsAsThePictureItselfWithinOnePixel) {
  desktop::SharpPictures sharp(window.renderer());
  // The rectangle and a margin around it, so anything drawn outside shows too.
  const SDL_Rect around{dst.x - 4, dst.y - 4, dst.w + 8, dst.h + 8}, screen{0, 0, GetParam().window.x, GetParam().window.y};
  SDL_Rect all{};
  SDL_IntersectRect(&around, &screen, &all);
  // The picture itself, drawn as at 1x: keyed, every pixel repeated.
  const std::vector<bool> before = window.covered(all, 1, [&] { window.replay_picture(*asset, dst, own(), nullptr); });
  // The picture's own key was cut where its drawing is half covered: the
  // sharp one, cut the same way, may differ only by that cut's rounding, at
  // most one of the picture's pixels (a whole pixel or two of the window).
  const std::vector<bool> after = window.covered(all, 128, [&] { window.replay_picture(*asset, dst, own(), &sharp); });
  const std::vector<bool> touched = window.covered(all, 1, [&] { window.replay_picture(*asset, dst, own(), &sharp); });
  const int reach = static_cast<int>((window.view().num() + window.view().den() - 1) / window.view().den());

  auto near_any = [&](const std::vector<bool>& set, int x, int y) {
    for (int dy = -reach; dy <= reach; ++dy) {
      for (int dx = -reach; dx <= reach; ++dx) {
        const int nx = x + dx, ny = y + dy;
        if (nx >= 0 && ny >= 0 && nx < all.w && ny < all.h && set[std::size_t(ny) * all.w + nx]) return true;
      }
    }
    return false;
  };
  int shown = 0, astray = 0;
  for (int y = 0; y < all.h; ++y) {
    for (int x = 0; x < all.w; ++x) {
      const std::size_t i = std::size_t(y) * all.w + x;
      shown += after[i];
      const int wx = all.x + x, wy = all.y + y;  // in the window
      if (touched[i]) {
        EXPECT_TRUE(wx >= dst.x && wy >= dst.y && wx < dst.x + dst.w && wy < dst.y + dst.h)
            << "drawn outside the picture's rectangle at " << wx << ", " << wy;
      }
      if (after[i] != before[i] && !near_any(after[i] ? before : after, x, y)) {
        ADD_FAILURE() << (after[i] ? "only the sharp picture" : "only the picture itself") << " covers " << wx - dst.x
                      << ", " << wy - dst.y;
        if (++astray > 10) return;
      }
    }
  }
  EXPECT_GT(shown, dst.w * dst.h / 4);
}

// A struck sprite's flash is its shape laid over it: where the sprite shows
// from its sharper version, the flash covers it, within one of the picture's
// pixels, and nothing much beside it.
TEST_P(SharpDrawing, AFlashCoversTheSharpPicturesPixelsWithinOnePictureCell) {
  desktop::SharpPictures sharp(window.renderer());
  const SDL_Rect all{dst.x, dst.y, dst.w, dst.h};
  const std::vector<bool> sprite = window.covered(all, 128, [&] { window.replay_picture(*asset, dst, own(), &sharp); });
  frontend::DrawList flash{window.view().output_width(), window.view().output_height(), {}};
  flash.commands.push_back({.op = frontend::Op::Shape, .rect = {dst.x, dst.y, dst.w, dst.h}, .colour = {255, 255, 255},
                            .picture = asset, .keyed = true, .alpha = 255});
  const std::vector<bool> shape = window.covered(all, 255, [&] { window.replay(flash, own(), sharp); });
  const int cell = static_cast<int>((window.view().num() + window.view().den() - 1) / window.view().den());
  const auto near_any = [&](const std::vector<bool>& set, int x, int y) {
    for (int dy = -cell; dy <= cell; ++dy) {
      for (int dx = -cell; dx <= cell; ++dx) {
        const int nx = x + dx, ny = y + dy;
        if (nx >= 0 && ny >= 0 && nx < all.w && ny < all.h && set[std::size_t(ny) * all.w + nx]) return true;
      }
    }
    return false;
  };
  int sprite_pixels = 0, bare = 0, beside = 0;
  for (int y = 0; y < all.h; ++y) {
    for (int x = 0; x < all.w; ++x) {
      const std::size_t i = std::size_t(y) * all.w + x;
      sprite_pixels += sprite[i];
      bare += sprite[i] && !near_any(shape, x, y);
      beside += shape[i] && !near_any(sprite, x, y);
    }
  }
  EXPECT_GT(sprite_pixels, dst.w * dst.h / 4);
  EXPECT_EQ(bare, 0) << "pixels of the sprite the flash leaves bare";
  EXPECT_EQ(beside, 0) << "pixels the flash covers away from the sprite";
}

INSTANTIATE_TEST_SUITE_P(Sprites, SharpDrawing,
                         ::testing::Values(Case{"hero_troll", {2048, 1488}}, Case{"hero_troll", {1920, 1080}},
                                           Case{"portal_fire", {2048, 1488}}, Case{"portal_fire", {1920, 1080}}),
                         [](const auto& info) {
                           return std::string(info.param.picture) + "_" + std::to_string(info.param.window.x);
                         });

}  // namespace

namespace {

TEST(SharpPictures, ThePictureItselfServesWhereItIsLargeEnoughOrHasNoSharperVersion) {
  Window window(1024, 744);
  desktop::SharpPictures sharp(window.renderer());
  const ui::ImageAsset& troll = *assets::find("hero_troll");
  const ui::ImageAsset stranger{"drawn_in_a_test", ui::ImageFormat::Bmp4, 50, 50, {}};
  struct Case {
    const ui::ImageAsset& asset;
    SDL_Rect dst;
  };
  const Case cases[] = {{troll, {0, 0, 50, 50}}, {troll, {0, 0, 30, 50}}, {troll, {0, 0, 0, 0}},
                        {stranger, {0, 0, 100, 100}}};
  const std::vector<bool> drawn = window.covered({0, 0, 100, 100}, 1, [&] {
    for (const Case& c : cases) {
      EXPECT_FALSE(sharp.draw(c.asset, c.dst, true)) << c.asset.name << " on " << c.dst.w << " x " << c.dst.h;
    }
  });
  EXPECT_EQ(drawn, std::vector<bool>(100 * 100, false)) << "nothing is drawn";
  EXPECT_TRUE(sharp.draw(troll, {0, 0, 51, 50}, true));
}

TEST(SharpPictures, OnlyWhatTheLastFrameDrewIsHeld) {
  Window window(1920, 1080);
  desktop::SharpPictures sharp(window.renderer());
  const ui::ImageAsset& troll = *assets::find("hero_troll");
  const ui::ImageAsset& tree = *assets::find("potion_tree");
  ASSERT_TRUE(sharp.draw(troll, {0, 0, 72, 72}, true));
  ASSERT_TRUE(sharp.draw(tree, {100, 0, 217, 362}, true));
  sharp.end_frame();
  const std::size_t both = sharp.held_bytes();
  // The troll walks a step and is a pixel wider; the tree is gone.
  ASSERT_TRUE(sharp.draw(troll, {5, 0, 73, 72}, true));
  sharp.end_frame();
  const std::size_t troll_only = sharp.held_bytes();
  EXPECT_GT(troll_only, std::size_t{100 * 100 * 4}) << "its 2x version stays for the next step";
  EXPECT_LT(troll_only, both - std::size_t{300 * 500 * 4}) << "the tree's version is let go";
  sharp.end_frame();
  EXPECT_EQ(sharp.held_bytes(), 0u);
}

TEST(SharpPictures, ABackgroundIsResizedAsItIsDecodedAndOnlyWhatShowsIsHeld) {
  Window window(1280, 800);
  desktop::SharpPictures sharp(window.renderer());
  // 1600 x 1200 drawn 1.075 times as large: from its 3200 x 2400 version,
  // of which only the window's part is resized and held.
  const ui::ImageAsset& hall = *assets::find("hall_background");
  ASSERT_TRUE(sharp.draw(hall, {0, 0, 1720, 1290}, false));
  sharp.end_frame();
  EXPECT_EQ(sharp.held_bytes(), std::size_t{1280} * 800 * 4) << "no decoded version is kept beside it";
}

TEST(SharpPictures, ABackgroundMadeInBandsShowsEveryRowOfItsVersionWhereItBelongs) {
  Window window(1280, 800);
  desktop::SharpPictures sharp(window.renderer());
  const ui::ImageAsset& hall = *assets::find("hall_background");
  // Moved up and left, so the part that shows starts inside the version.
  const SDL_Rect dst{-37, -51, 1720, 1290};
  ASSERT_TRUE(sharp.draw(hall, dst, false));
  const std::optional<desktop::SharpSize> size = desktop::sharp_size(hall, dst, false, {0, 0, 1280, 800}, 16384);
  ASSERT_TRUE(size);
  ASSERT_GT(std::size_t{4} * size->w * size->h, 4 * desktop::SharpUpload::kBandBytes) << "made in several bands";
  const std::optional<hires::RgbaImage> whole = desktop::resize_while_decoding(*size);
  ASSERT_TRUE(whole);
  int wrong = 0;
  for (int y = 0; y < size->h; ++y) {
    for (int x = 0; x < size->w; ++x) {
      const std::uint8_t* p = whole->at(x, y);
      wrong += window.pixel(dst.x + size->x + x, dst.y + size->y + y) != Rgb{p[0], p[1], p[2]};
    }
  }
  EXPECT_EQ(wrong, 0) << "of " << size->w * size->h << " pixels";
}

TEST(SharpPictures, WithAWorkerALargePictureWaitsForItAndThenDrawsTheSamePixels) {
  const ui::ImageAsset& golem = *assets::find("golem");
  const SDL_Rect dst{300, 100, 290, 580};
  const auto drawn = [&](Window& window) {
    std::vector<Rgb> pixels;
    for (int y = dst.y; y < dst.y + dst.h; ++y) {
      for (int x = dst.x; x < dst.x + dst.w; ++x) pixels.push_back(window.pixel(x, y));
    }
    return pixels;
  };
  Window at_once(1920, 1080);
  desktop::SharpPictures sharp_at_once(at_once.renderer());
  ASSERT_TRUE(sharp_at_once.draw(golem, dst, true));

  Window later(1920, 1080);
  std::atomic<int> ready{0};
  desktop::SharpPictures sharp(later.renderer(), [&ready] { ready.fetch_add(1); });
  EXPECT_FALSE(sharp.draw(golem, dst, true)) << "the frame does not wait: the picture itself is drawn meanwhile";
  sharp.end_frame();
  // Asked for again by the next frame: still not ready to draw until handed
  // over, and not asked of the worker twice.
  EXPECT_FALSE(sharp.draw(golem, dst, true));
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
  while (ready.load() == 0 && std::chrono::steady_clock::now() < deadline) {
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  ASSERT_EQ(ready.load(), 1) << "one call for one picture";
  std::vector<const ui::ImageAsset*> made;
  EXPECT_EQ(sharp.take_finished(&made), std::vector<const ui::ImageAsset*>{&golem});
  EXPECT_EQ(made, std::vector<const ui::ImageAsset*>{&golem}) << "made ready to draw";
  EXPECT_TRUE(sharp.take_finished(&made).empty()) << "handed over once";
  EXPECT_EQ(made.size(), 1u);
  ASSERT_TRUE(sharp.draw(golem, dst, true));
  EXPECT_EQ(drawn(later), drawn(at_once));
}

TEST(SharpPictures, WhileAVersionIsMadeOnlyASmallPictureStandsInForIt) {
  Window window(1280, 800);
  auto own = desktop::PictureCache::open_lazily(window.renderer(), assets::all());
  std::atomic<int> ready{0};
  desktop::SharpPictures sharp(window.renderer(), [&ready] { ready.fetch_add(1); });
  const ui::ImageAsset& splash = *assets::find("splash");
  const ui::ImageAsset& hall = *assets::find("hall_background");
  const Rgb background{kBackground.r, kBackground.g, kBackground.b};
  // The splash's art, stretched over the window, is drawn from itself
  // meanwhile; a 1600 x 1200 background is not decoded for that moment.
  window.replay_picture(splash, {0, 0, 640, 800}, *own, &sharp);
  window.replay_picture(hall, {640, 0, 1720, 1290}, *own, &sharp);
  EXPECT_TRUE(own->holds(&splash));
  EXPECT_FALSE(own->holds(&hall));
  EXPECT_NE(window.pixel(320, 400), background);
  EXPECT_EQ(window.pixel(960, 400), background);
  // Each frame asks for it again until the worker hands it over.
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
  while (sharp.awaited(hall) && std::chrono::steady_clock::now() < deadline) {
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
    sharp.take_finished();
    window.replay_picture(hall, {640, 0, 1720, 1290}, *own, &sharp);
  }
  ASSERT_FALSE(sharp.awaited(hall));
  EXPECT_GE(ready.load(), 1);
  EXPECT_NE(window.pixel(960, 400), background) << "drawn once its version came";
  EXPECT_FALSE(own->holds(&hall));
}

TEST(SharpPictures, AWorkerDropsWhatNoFrameAsksForAnyMore) {
  Window window(1280, 800);
  std::atomic<int> ready{0};
  desktop::SharpPictures sharp(window.renderer(), [&ready] { ready.fetch_add(1); });
  // Three large pictures asked for by one frame and by none after it: the
  // worker finishes at most the one it had started.
  for (const char* name : {"hall_background", "selection_background", "golem"}) {
    EXPECT_FALSE(sharp.draw(*assets::find(name), {0, 0, 1720, 1290}, false));
  }
  sharp.end_frame();
  sharp.end_frame();
  std::this_thread::sleep_for(std::chrono::milliseconds(1500));
  sharp.take_finished();
  EXPECT_LE(ready.load(), 1);
}

TEST(SharpPictures, AVersionThatComesIsDrawnWhereItsPictureShowsAndNowhereElse) {
  const ui::ImageAsset& golem = *assets::find("golem");
  const frontend::Rect golem_at{300, 100, 290, 580};
  frontend::DrawList frame{1920, 1080, {}};
  frame.commands.push_back({.op = frontend::Op::Clear, .colour = {205, 220, 235}});
  frame.commands.push_back({.op = frontend::Op::Picture, .rect = golem_at, .picture = &golem, .keyed = true});
  std::string error;
  Window later(1920, 1080), at_once(1920, 1080);
  auto own = desktop::PictureCache::load(later.renderer(), {&golem, 1}, error);
  auto at_once_own = desktop::PictureCache::load(at_once.renderer(), {&golem, 1}, error);
  ASSERT_TRUE(own && at_once_own) << error;
  std::atomic<int> ready{0};
  desktop::SharpPictures sharp(later.renderer(), [&ready] { ready.fetch_add(1); }), sharp_at_once(at_once.renderer());
  later.replay(frame, *own, sharp);
  at_once.replay(frame, *at_once_own, sharp_at_once);
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
  while (ready.load() == 0 && std::chrono::steady_clock::now() < deadline) {
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  const std::vector<const ui::ImageAsset*> came = sharp.take_finished();
  ASSERT_EQ(came, std::vector<const ui::ImageAsset*>{&golem});
  // The list is the same; only the golem's rectangle is to be drawn again.
  EXPECT_TRUE(frontend::damage(frame, frame, later.texts()).empty());
  const std::vector<frontend::Rect> areas = frontend::damage(frame, frame, later.texts(), came);
  EXPECT_EQ(areas, std::vector<frontend::Rect>{golem_at});
  later.replay(frame, *own, sharp, areas);
  for (int y = 0; y < 1080; y += 3) {
    for (int x = 0; x < 1920; x += 3) {
      ASSERT_EQ(channel_gap(later.pixel(x, y), at_once.pixel(x, y)), 0) << x << ", " << y;
    }
  }
}

TEST(SharpPictures, AClippedPictureShowsTheSamePixelsInsideTheClipAndNoneOutside) {
  Window window(1920, 1080);
  const ui::ImageAsset& golem = *assets::find("golem");
  const SDL_Rect dst{300, 100, 290, 580};
  std::vector<Rgb> whole;
  {
    desktop::SharpPictures sharp(window.renderer());
    ASSERT_TRUE(sharp.draw(golem, dst, true));
    for (int y = dst.y; y < dst.y + dst.h; ++y) {
      for (int x = dst.x; x < dst.x + dst.w; ++x) whole.push_back(window.pixel(x, y));
    }
  }
  window.clear();
  const SDL_Rect clip{400, 300, 120, 90};
  SDL_RenderSetClipRect(window.renderer(), &clip);
  desktop::SharpPictures sharp(window.renderer());
  ASSERT_TRUE(sharp.draw(golem, dst, true));
  SDL_RenderSetClipRect(window.renderer(), nullptr);
  for (int y = dst.y - 1; y <= dst.y + dst.h; ++y) {
    for (int x = dst.x - 1; x <= dst.x + dst.w; ++x) {
      const Rgb p = window.pixel(x, y);
      const bool inside = x >= clip.x && y >= clip.y && x < clip.x + clip.w && y < clip.y + clip.h;
      const Rgb expected = inside ? whole[std::size_t(y - dst.y) * dst.w + (x - dst.x)]
                                  : Rgb{kBackground.r, kBackground.g, kBackground.b};
      ASSERT_EQ(channel_gap(p, expected), 0) << x << ", " << y;
    }
  }
  // Only the part that shows was resized and kept; the golem's version is
  // large enough to be resized as it is decoded, and is not kept.
  sharp.end_frame();
  EXPECT_EQ(sharp.held_bytes(), std::size_t(clip.w * clip.h * 4));
}

TEST(SharpPictures, AFrameRedrawnInPiecesLooksAsDrawnWholeAndKeepsWhatItResized) {
  const ui::ImageAsset& golem = *assets::find("golem");
  const frontend::Rect golem_at{300, 100, 290, 580};
  // A pane that changes colour beside the golem or over it; the golem has a
  // clip of its own, which a piece beside it misses.
  const auto frame = [&](const frontend::Rect& pane, ui::Color colour) {
    frontend::DrawList list{1920, 1080, {}};
    list.commands.push_back({.op = frontend::Op::Clear, .colour = {205, 220, 235}});
    list.commands.push_back({.op = frontend::Op::Clip, .rect = golem_at});
    list.commands.push_back({.op = frontend::Op::Picture, .rect = golem_at, .picture = &golem, .keyed = true});
    list.commands.push_back({.op = frontend::Op::Clip, .rect = {0, 0, 1920, 1080}});
    list.commands.push_back({.op = frontend::Op::Fill, .rect = pane, .colour = colour});
    return list;
  };
  struct Case {
    const char* where;
    frontend::Rect pane;
  };
  for (const Case& c : {Case{"beside", {10, 10, 40, 30}}, Case{"over", {350, 150, 40, 30}}}) {
    Window pieces(1920, 1080), whole(1920, 1080);
    std::string error;
    auto own = desktop::PictureCache::load(pieces.renderer(), {&golem, 1}, error);
    auto whole_own = desktop::PictureCache::load(whole.renderer(), {&golem, 1}, error);
    ASSERT_TRUE(own && whole_own) << error;
    desktop::SharpPictures sharp(pieces.renderer()), whole_sharp(whole.renderer());
    const frontend::DrawList before = frame(c.pane, {200, 0, 0}), after = frame(c.pane, {0, 0, 200});
    pieces.replay(before, *own, sharp);
    const std::size_t held = sharp.held_bytes();
    const std::vector<frontend::Rect> areas = frontend::damage(before, after, pieces.texts());
    ASSERT_EQ(areas.size(), 1u) << c.where;
    pieces.replay(after, *own, sharp, areas);
    EXPECT_EQ(sharp.held_bytes(), held) << c.where << ": the golem resized for the whole frame serves the piece";
    whole.replay(after, *whole_own, whole_sharp);
    for (int y = 0; y < golem_at.y + golem_at.h + 2; ++y) {
      for (int x = 0; x < golem_at.x + golem_at.w + 2; ++x) {
        ASSERT_EQ(channel_gap(pieces.pixel(x, y), whole.pixel(x, y)), 0) << c.where << " at " << x << ", " << y;
      }
    }
  }
}

}  // namespace
