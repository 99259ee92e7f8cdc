// Walking, facing and falling through the loop on a scripted backend: which frame each present draws, and when the loop wakes for it.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <string_view>
#include <vector>

#include "assets/catalog.h"
#include "assets/motion_frames.h"
#include "frontend/game_loop.h"
#include "frontend/motion.h"
#include "screens/game.h"
#include "tests/loop/fake_backend.h"
#include "ui/keys.h"
#include "ui/layout.h"

namespace loop_test {
namespace {

using frontend::Motion;
constexpr int kVkLeft = ui::keys::kLeft, kVkRight = ui::keys::kRight, kVkEnter = ui::keys::kEnter,
              kVkP = frontend::GameLoop::kVkP;

// Stand-ins named as the catalogue's pictures and frames: the frontend finds
// a walk's and a fall's frames by name.
const ui::ImageAsset kArt[] = {
    {"hero_human", ui::ImageFormat::Bmp4, 50, 50, {}},     {"hero_human_walk1", ui::ImageFormat::Bmp4, 50, 50, {}},
    {"hero_human_walk2", ui::ImageFormat::Bmp4, 50, 50, {}}, {"warrior", ui::ImageFormat::Bmp4, 50, 50, {}},
    {"warrior_walk1", ui::ImageFormat::Bmp4, 50, 50, {}},  {"warrior_walk2", ui::ImageFormat::Bmp4, 50, 50, {}},
    {"warrior_fall1", ui::ImageFormat::Bmp4, 50, 50, {}},  {"warrior_fall2", ui::ImageFormat::Bmp4, 50, 50, {}},
    {"warrior_fallen", ui::ImageFormat::Bmp4, 50, 50, {}},
};

const ui::ImageAsset* art(std::string_view name) {
  for (const ui::ImageAsset& a : kArt) {
    if (a.name == name) return &a;
  }
  return nullptr;
}

// Screen S: the hero, which an arrow key moves 5 points and Enter places 300
// further on (as a gate would), and a warrior.
struct Stage {
  FakeBackend backend;
  ui::VirtualClock clock;
  ui::Platform platform{clock, art};
  frontend::GameLoop loop{backend, platform, clock};
  Motion motion;
  ui::Screen* screen = nullptr;
  ui::Component* hero = nullptr;
  ui::Component* warrior = nullptr;

  explicit Stage(bool reduced = false) : motion(frontend::MotionFrames(kArt), reduced) {
    // As the desktop's and the page's: a frame goes up where its pixels change.
    backend.pixels_kept = true;
    const ui::Row rows[] = {ui::picture("Hero", 100, 300, 50, 50).shows("hero_human").see_through(),
                            ui::picture("Enemy", 600, 300, 50, 50).shows("warrior").see_through()};
    screen = &platform.create_screen({.name = "S"}, rows);
    hero = &screen->at("Hero");
    warrior = &screen->at("Enemy");
    screen->on_key = [this](int key) {
      if (key == kVkLeft) hero->left -= 5;
      if (key == kVkRight) hero->left += 5;
      if (key == kVkEnter) hero->left += 300;
    };
    platform.show(*screen);
    platform.set_modal_host(&loop);
    loop.set_motion(&motion);
  }

  // What each present drew for the sprite whose pictures are named from `sprite`, and when.
  struct Drawn {
    std::int64_t at;
    std::string picture;
    bool mirrored;
    friend bool operator==(const Drawn&, const Drawn&) = default;
  };
  std::vector<Drawn> drawn(std::string_view sprite) const {
    std::vector<Drawn> out;
    for (const auto& p : backend.presents) {
      for (const frontend::DrawCommand& c : p.frame.commands) {
        if (c.op == frontend::Op::Picture && c.picture->name.starts_with(sprite)) {
          out.push_back({p.at - 10'000, std::string(c.picture->name), c.mirrored});
        }
      }
    }
    return out;
  }
};

void PrintTo(const Stage::Drawn& d, std::ostream* os) {
  *os << d.at << ' ' << d.picture << (d.mirrored ? " mirrored" : "");
}

TEST(Motion, AMovedSpriteWalksThroughItsFramesAndTheLoopWakesForEachThenRestsAndSleeps) {
  Stage s;
  s.backend.key_at(100, kVkRight);
  s.backend.key_at(130, kVkRight);
  s.backend.key_at(160, kVkRight);
  s.backend.close_at(2000);
  s.loop.run();
  // A frame of the walk, the picture, the other frame, in steps of 90 ms from
  // the first move, until 180 ms after the last.
  EXPECT_EQ(s.drawn("hero"), (std::vector<Stage::Drawn>{{0, "hero_human", false},
                                                        {100, "hero_human_walk1", false},
                                                        {130, "hero_human_walk1", false},
                                                        {160, "hero_human_walk1", false},
                                                        {190, "hero_human", false},
                                                        {280, "hero_human_walk2", false},
                                                        {340, "hero_human", false}}));
  ASSERT_FALSE(s.backend.sleeps.empty());
  EXPECT_EQ(s.backend.sleeps.back(), -1) << "at rest, nothing wakes the loop";
  EXPECT_EQ(s.drawn("warrior").size(), s.backend.presents.size()) << "the warrior stood still throughout";
  for (const auto& d : s.drawn("warrior")) EXPECT_EQ(d.picture, "warrior");
}

TEST(Motion, ASpriteFacesItsLastWayOnlyTurningOnceItHasGoneFarEnoughTheOtherWay) {
  Stage s;
  s.backend.key_at(100, kVkLeft);    // the hero's picture faces right: mirrored
  s.backend.key_at(500, kVkRight);   // 5 points back: not yet a turn
  s.backend.key_at(530, kVkLeft);    // its way again: the count starts over
  s.backend.key_at(560, kVkRight);
  s.backend.key_at(1000, kVkRight);  // 5 more: 10 points the other way, turned
  s.backend.close_at(2000);
  s.loop.run();
  const auto drawn = s.drawn("hero");
  const auto at = [&](std::int64_t t) {
    auto it = std::find_if(drawn.rbegin(), drawn.rend(), [&](const Stage::Drawn& d) { return d.at <= t; });
    return it == drawn.rend() ? Stage::Drawn{} : *it;
  };
  EXPECT_EQ(at(0), (Stage::Drawn{0, "hero_human", false}));
  EXPECT_EQ(at(100), (Stage::Drawn{100, "hero_human_walk1", true}));
  EXPECT_EQ(at(400), (Stage::Drawn{190, "hero_human", true})) << "at rest it still faces the way it went";
  EXPECT_TRUE(at(500).mirrored && at(530).mirrored && at(900).mirrored) << "a jitter of a few points turns nothing";
  EXPECT_EQ(at(1000), (Stage::Drawn{1000, "hero_human_walk1", false}));
}

TEST(Motion, ASpriteGivenItsFallenPictureFallsThroughTheFramesOfThatFallThenLiesStill) {
  Stage s;
  s.screen->on_key = [&s](int key) {
    if (key == kVkEnter) s.warrior->picture = ui::Picture(art("warrior_fallen"));
    if (key == kVkRight) s.warrior->picture = ui::Picture(art("warrior"));  // revived
  };
  s.backend.key_at(100, kVkEnter);
  s.backend.key_at(1000, kVkRight);
  s.backend.close_at(2000);
  s.loop.run();
  EXPECT_EQ(s.drawn("warrior"), (std::vector<Stage::Drawn>{{0, "warrior", false},
                                                           {100, "warrior_fall1", false},
                                                           {190, "warrior_fall2", false},
                                                           {280, "warrior_fallen", false},
                                                           {1000, "warrior", false}}))
      << "getting up is no fall";
  EXPECT_EQ(s.backend.sleeps.back(), -1);
}

TEST(Motion, ASpritePlacedFarAwayNeitherWalksNorTurns) {
  Stage s;
  s.backend.key_at(100, kVkEnter);
  s.backend.close_at(1000);
  s.loop.run();
  EXPECT_EQ(s.drawn("hero"), (std::vector<Stage::Drawn>{{0, "hero_human", false}, {100, "hero_human", false}}));
}

TEST(Motion, PausedTheWalkHoldsItsFrameAndGoesOnFromItWhenResumed) {
  Stage s;
  s.backend.key_at(100, kVkLeft);
  s.backend.key_at(120, kVkP);
  s.backend.key_at(600, kVkP);
  s.backend.close_at(2000);
  s.loop.run();
  std::vector<Stage::Drawn> drawn = s.drawn("hero");
  // The banner comes and goes over the same frame of the walk; the game's
  // clock stood from 120 to 600, so the walk's next frame is due at 670.
  EXPECT_EQ(drawn, (std::vector<Stage::Drawn>{{0, "hero_human", false},
                                              {100, "hero_human_walk1", true},
                                              {120, "hero_human_walk1", true},
                                              {600, "hero_human_walk1", true},
                                              {670, "hero_human", true}}));
}

TEST(Motion, ReducedMotionDrawsEverySpriteAsItsPictureAndNeverWakesTheLoopForIt) {
  Stage s(/*reduced=*/true);
  s.screen->on_key = [&s](int key) {
    if (key == kVkLeft) s.hero->left -= 5;
    if (key == kVkEnter) s.warrior->picture = ui::Picture(art("warrior_fallen"));
  };
  s.backend.key_at(100, kVkLeft);
  s.backend.key_at(130, kVkLeft);
  s.backend.key_at(200, kVkEnter);
  s.backend.close_at(2000);
  s.loop.run();
  EXPECT_EQ(s.drawn("hero"), (std::vector<Stage::Drawn>{{0, "hero_human", false},
                                                        {100, "hero_human", false},
                                                        {130, "hero_human", false},
                                                        {200, "hero_human", false}}));
  EXPECT_EQ(s.drawn("warrior").back(), (Stage::Drawn{200, "warrior_fallen", false}));
  for (std::int64_t sleep : s.backend.sleeps) EXPECT_EQ(sleep, -1);
}

// The settings menu's reduced-motion row, the one setting the feedback follows
// too: chosen while the hero walks, the walk stops at once and the hero stands
// as its picture, unmirrored, however it moves from then on.
TEST(Motion, TheMenusReducedMotionRowStopsTheWalkAtOnce) {
  Stage s;
  std::vector<frontend::PlayerSettings> told;
  s.loop.use_settings({}, [&](const frontend::PlayerSettings& now) { told.push_back(now); });
  const auto menu_at = [&](std::int64_t ms, frontend::MenuAction a) {
    s.backend.at(ms, {.type = frontend::InputEvent::Type::Menu, .menu = a});
  };
  for (std::int64_t t = 100; t <= 190; t += 30) s.backend.key_at(t, kVkLeft);
  // Open, up from the first row round to the last (quitting) and one more to
  // the reduced-motion row, take it, close.
  using frontend::MenuAction;
  menu_at(200, MenuAction::Toggle), menu_at(210, MenuAction::Up), menu_at(220, MenuAction::Up);
  menu_at(230, MenuAction::Choose), menu_at(240, MenuAction::Toggle);
  for (std::int64_t t = 300; t <= 390; t += 30) s.backend.key_at(t, kVkLeft);
  s.backend.close_at(2000);
  s.loop.run();
  ASSERT_EQ(told.size(), 1u);
  EXPECT_TRUE(told.back().reduced_motion);
  EXPECT_TRUE(s.motion.reduced());
  const std::vector<Stage::Drawn> drawn = s.drawn("hero");
  const auto walking = [](const Stage::Drawn& d) { return d.picture != "hero_human" || d.mirrored; };
  EXPECT_TRUE(std::any_of(drawn.begin(), drawn.end(), [&](const Stage::Drawn& d) { return d.at < 200 && walking(d); }));
  for (const Stage::Drawn& d : drawn) {
    if (d.at >= 230) {
      EXPECT_FALSE(walking(d)) << "drawn at " << d.at << " as " << d.picture;
    }
  }
  EXPECT_EQ(s.drawn("hero").back().at, 390) << "nothing drawn for the hero after its last move";
  EXPECT_EQ(s.backend.sleeps.back(), -1);
}

// The game's own frames, from the motion catalogue, for the game's own pictures.
TEST(MotionCatalogue, EveryWalkAndFallHasItsFramesAndNamesPicturesTheScreensShow) {
  const frontend::MotionFrames frames(assets::motion_frames());
  EXPECT_EQ(frames.walks().size(), 11u) << "three heroes, seven enemies and bosses, the sheep";
  EXPECT_EQ(frames.falls().size(), 7u);
  ui::VirtualClock clock;
  ui::Platform platform{clock, assets::find};
  Game game{platform};
  // The pictures each screen shows at the start, and whether a sprite drawn at its own size shows it.
  const auto unstretched = [&](std::string_view picture) {
    bool shown = false, own_size = false;
    for (const auto& screen : platform.screens()) {
      for (const auto& c : screen->components()) {
        if (c->kind != ui::Kind::Picture || c->picture.name() != picture) continue;
        shown = true;
        own_size = own_size || !c->stretch;
      }
    }
    EXPECT_TRUE(shown) << picture << " is shown by no screen";
    return own_size;
  };
  for (const frontend::Walk& w : frames.walks()) {
    SCOPED_TRACE(std::string(w.picture));
    const ui::ImageAsset* picture = assets::find(w.picture);
    ASSERT_NE(picture, nullptr);
    ASSERT_GE(w.frames.size(), 1u);
    unstretched(w.picture);
    for (const ui::ImageAsset* f : w.frames) {
      EXPECT_EQ(f->width, picture->width) << f->name;
      EXPECT_EQ(f->height, picture->height) << f->name;
    }
  }
  for (const frontend::Fall& f : frames.falls()) {
    SCOPED_TRACE(std::string(f.from) + " to " + std::string(f.to));
    const ui::ImageAsset* to = assets::find(f.to);
    ASSERT_NE(to, nullptr);
    ASSERT_NE(frames.walk(f.from), nullptr) << "only a sprite that walks is followed, and so seen falling";
    ASSERT_GE(f.frames.size(), 1u);
    // A sprite drawn at its own size shows a frame from its corner as it would the fallen picture.
    if (!unstretched(f.from)) continue;
    for (const ui::ImageAsset* frame : f.frames) {
      EXPECT_EQ(frame->width, to->width) << frame->name;
      EXPECT_EQ(frame->height, to->height) << frame->name;
    }
  }
  for (const ui::ImageAsset& frame : assets::motion_frames()) {
    EXPECT_EQ(assets::find(frame.name), nullptr) << frame.name << ": the screens' lookup knows no frame";
  }
}

TEST(MotionCatalogue, TheHubsHeroWalksOnTheArrowKeysInItsOwnFrames) {
  FakeBackend backend;
  ui::VirtualClock clock;
  ui::Platform platform{clock, assets::find};
  frontend::GameLoop loop{backend, platform, clock};
  Game game{platform};
  Motion motion(frontend::MotionFrames(assets::motion_frames()), false);
  platform.set_modal_host(&loop);
  loop.set_motion(&motion);
  // The splash by Enter, the first class by the pointer, the hub by Enter; then right twice.
  const ui::Component& radio = game.Form2.screen->at("RadioButton1");
  backend.key_at(300, kVkEnter);
  backend.click_at(700, {radio.left + 5, radio.top + 5});
  backend.key_at(900, kVkEnter);
  backend.key_at(1200, kVkRight);
  backend.key_at(1240, kVkRight);
  backend.close_at(3000);
  loop.run();
  std::vector<std::string> hero;
  for (const auto& p : backend.presents) {
    if (p.at < 10'000 + 1200) continue;
    for (const frontend::DrawCommand& c : p.frame.commands) {
      if (c.op == frontend::Op::Picture && c.picture->name.starts_with("hero_human")) {
        hero.push_back(std::string(c.picture->name));
      }
    }
  }
  ASSERT_FALSE(hero.empty());
  EXPECT_EQ(hero.front(), "hero_human_walk1");
  EXPECT_NE(std::find(hero.begin(), hero.end(), "hero_human_walk2"), hero.end());
  EXPECT_EQ(hero.back(), "hero_human") << "standing again once the keys stopped";
}

}  // namespace
}  // namespace loop_test
