// What sounds and how loud, decided by the shared frontend on the loop's scripted backend: music by place, crossfades, pause, focus, mute, thinning, the mixer stopped when silent.
#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include "frontend/game_loop.h"
#include "frontend/session/session.h"
#include "frontend/soundtrack.h"
#include "settings/settings.h"
#include "tests/loop/fake_backend.h"
#include "ui/advance.h"
#include "ui/keys.h"
#include "ui/layout.h"

namespace loop_test {
namespace {

using frontend::SoundCue;
using frontend::Soundtrack;
using Type = frontend::InputEvent::Type;

constexpr std::string_view kCatalog =
    "# name answers_to kind desktop page frames loop_start loop_end\n"
    "title  title   music  music/title.ogg  music/title.webm  480000 100 470000\n"
    "hub    hub     music  music/hub.ogg    music/hub.webm    480000 100 470000\n"
    "win    victory music  music/win.ogg    music/win.webm    480000 100 470000\n"
    "hit_1  hero_hits   effect effects/hit_1.flac effects/hit_1.flac 4800 - -\n"
    "hit_2  hero_hits   effect effects/hit_2.flac effects/hit_2.flac 4800 - -\n"
    "hurt   hero_hurt   effect effects/hurt.flac  effects/hurt.flac  4800 - -\n"
    "falls  enemy_falls effect effects/falls.flac effects/falls.flac 9600 - -\n"
    "ping   click       effect effects/ping.flac  effects/ping.flac  48000 - -\n";

frontend::SoundCatalog test_catalog() {
  std::string error;
  auto c = frontend::SoundCatalog::parse(kCatalog, error);
  EXPECT_TRUE(c) << error;
  return *c;
}

// Every call, as "what@real ms from the start".
struct FakeOutput final : frontend::SoundOutput {
  frontend::SoundCatalog sounds = test_catalog();
  const std::int64_t* clock = nullptr;  // real time
  std::int64_t since = 0;               // the start, on that clock
  bool device = true;
  std::vector<std::string> log;

  void note(const std::string& what) { log.push_back(what + "@" + std::to_string(*clock - since)); }
  const frontend::SoundCatalog& catalog() const override { return sounds; }
  bool open() override {
    note(device ? "open" : "open failed");
    return device;
  }
  void play_music(const frontend::Sound* piece, int fade_ms) override {
    note("music " + (piece ? piece->name : std::string("none")) + " " + std::to_string(fade_ms));
  }
  void play_effect(const frontend::Sound& effect) override { note("effect " + effect.name); }
  void set_levels(float music, float effects, int ramp_ms) override {
    note("levels " + std::to_string(static_cast<int>(music * 100 + 0.5f)) + " " +
         std::to_string(static_cast<int>(effects * 100 + 0.5f)) + " " + std::to_string(ramp_ms));
  }
  void set_running(bool running) override { note(running ? "run" : "stop"); }
  void close(int fade_ms) override { note("close " + std::to_string(fade_ms)); }

  std::vector<std::string> starting(std::string_view prefix) const {
    std::vector<std::string> out;
    for (const std::string& s : log) {
      if (s.starts_with(prefix)) out.push_back(s);
    }
    return out;
  }
};

// Three screens: the title (Enter goes on), then the hub and its side room,
// which share its music; every key on the hub goes to the side room.
struct Stage {
  FakeBackend backend;
  ui::VirtualClock clock;
  ui::Platform platform{clock, nullptr};
  frontend::SoundCatalog sounds = test_catalog();
  FakeOutput output;
  Soundtrack sound;
  frontend::GameLoop loop{backend, platform, clock};
  ui::Screen* title = nullptr;
  ui::Screen* hub = nullptr;
  ui::Screen* side = nullptr;
  std::vector<int> keys_on_screens;
  std::vector<frontend::SoundVolumes> kept;  // each change of the settings, as the session would keep it

  explicit Stage(frontend::SoundVolumes volumes = {}) : sound(output, sounds, volumes) {
    output.clock = &backend.now;
    output.since = backend.now;
    const ui::Row rows[] = {ui::label("Label1", 10, 10, 200, 20, "x")};
    title = &platform.create_screen({.name = "T", .music = "title"}, rows);
    hub = &platform.create_screen({.name = "H", .music = "hub"}, rows);
    side = &platform.create_screen({.name = "R", .music = "hub"}, rows);
    title->on_key = [this](int key) {
      keys_on_screens.push_back(key);
      platform.switch_screen(*title, *hub);
    };
    hub->on_key = [this](int key) {
      keys_on_screens.push_back(key);
      platform.switch_screen(*hub, *side);
    };
    platform.show(*title);
    platform.set_modal_host(&loop);
    loop.use_settings({.language = "ru", .sound = volumes}, [this](const frontend::PlayerSettings& now) { kept.push_back(now.sound); });
    loop.set_sound(&sound);
  }
};

TEST(Soundtrack, TheDeviceOpensAfterTheFirstFrameAndEachPlaceHasItsPieceCrossfadedFromTheLast) {
  Stage s;
  s.backend.key_at(2000, ui::keys::kEnter);  // to the hub
  s.backend.key_at(4000, ui::keys::kEnter);  // to its side room: the same piece goes on
  s.backend.close_at(6000);
  s.loop.run();
  ASSERT_FALSE(s.backend.presents.empty());
  ASSERT_GE(s.output.log.size(), 1u);
  EXPECT_EQ(s.output.log.front(), "open@" + std::to_string(s.backend.presents.front().at - 10'000));
  EXPECT_EQ(s.output.starting("music"), (std::vector<std::string>{"music title 0@0", "music hub 1000@2000"}));
  EXPECT_EQ(s.output.starting("levels"), (std::vector<std::string>{"levels 100 100 0@0"}));
  EXPECT_EQ(s.output.starting("run"), (std::vector<std::string>{"run@0"}));
  EXPECT_TRUE(s.output.starting("stop").empty());
}

TEST(Soundtrack, NoDeviceLeavesTheGameSilentAndPlaying) {
  Stage s;
  s.output.device = false;
  s.backend.key_at(1000, ui::keys::kEnter);
  s.backend.close_at(2000);
  s.loop.run();
  EXPECT_EQ(s.output.log, (std::vector<std::string>{"open failed@0"}));
  EXPECT_EQ(s.platform.active(), s.hub);
  s.sound.close();
  EXPECT_EQ(s.output.log.size(), 1u);
}

// Pausing, the focus lost, and M: each fades the sound out and stops the
// mixer once the fade has been played, and brings it back as it was.
struct Hush {
  std::string name;
  std::vector<FakeBackend::Timed> silence, sound;
};

TEST(Soundtrack, PauseFocusAndMuteFadeOutThenStopTheMixerAndComeBack) {
  const auto key = [](int ms, int vk) { return FakeBackend::Timed{10'000 + ms, {.type = Type::KeyDown, .key = vk}}; };
  const auto event = [](int ms, Type type) { return FakeBackend::Timed{10'000 + ms, {.type = type}}; };
  const Hush cases[] = {
      {"pause", {key(1000, frontend::GameLoop::kVkP)}, {key(3000, frontend::GameLoop::kVkP)}},
      {"away", {event(1000, Type::Away)}, {event(3000, Type::Back)}},
      {"mute", {key(1000, frontend::GameLoop::kVkM)}, {key(3000, frontend::GameLoop::kVkM)}},
  };
  for (const Hush& c : cases) {
    SCOPED_TRACE(c.name);
    Stage s;
    for (const auto& e : c.silence) s.backend.coming.push_back(e);
    for (const auto& e : c.sound) s.backend.coming.push_back(e);
    s.backend.close_at(5000);
    s.loop.run();
    const int stop_at = 1000 + Soundtrack::kHushMs + Soundtrack::kOutputLagMs;
    EXPECT_EQ(s.output.log, (std::vector<std::string>{"open@0", "run@0", "music title 0@0", "levels 100 100 0@0",
                                                      "levels 0 0 120@1000", "stop@" + std::to_string(stop_at),
                                                      "run@3000", "levels 100 100 120@3000"}));
    // The loop woke to stop the mixer, not any later.
    EXPECT_NE(std::find(s.backend.sleeps.begin(), s.backend.sleeps.end(), 10'000 + stop_at), s.backend.sleeps.end());
    // M is the frontend's: no screen hears it.
    EXPECT_TRUE(s.keys_on_screens.empty());
  }
}

TEST(Soundtrack, VolumesAreKeptOnEveryChangeAndTheMuteStartsTheGameSilent) {
  Stage s({.music = 40, .effects = 100, .muted = true});
  s.backend.key_at(1000, frontend::GameLoop::kVkM);
  s.backend.close_at(2000);
  s.loop.run();
  // Muted from the start, nothing ran; unmuted, the music is at 40 %'s gain.
  EXPECT_EQ(s.output.log, (std::vector<std::string>{"open@0", "music title 0@0", "levels 0 0 0@0", "run@1000",
                                                    "levels 16 100 120@1000"}));
  ASSERT_EQ(s.kept.size(), 1u);
  EXPECT_EQ(s.kept[0], (frontend::SoundVolumes{.music = 40, .effects = 100, .muted = false}));
  // Out of range is brought within it, and the same volumes again are no change.
  s.loop.change_settings({.language = "ru", .sound = {.music = 250, .effects = -3}});
  s.loop.change_settings({.language = "ru", .sound = {.music = 100, .effects = 0}});
  ASSERT_EQ(s.kept.size(), 2u);
  EXPECT_EQ(s.kept[1], (frontend::SoundVolumes{.music = 100, .effects = 0, .muted = false}));
  EXPECT_EQ(s.sound.volumes(), s.kept[1]);
}

// The settings menu's rows for the sound, by keys: the mixer follows each
// step at once, and the music goes on under the menu so the player hears it.
TEST(Soundtrack, TheMenusVolumesAndMuteReachTheMixerAtOnce) {
  Stage s;
  const int down = ui::keys::kDown, left = ui::keys::kLeft, right = ui::keys::kRight;
  // The menu: Continue, Guide, Keys, Reduced motion, Music, Effects, Sound, Quit.
  s.backend.key_at(1000, ui::keys::kEscape);
  for (int i = 0; i < 4; ++i) s.backend.key_at(1100 + i, down);
  s.backend.key_at(1200, left);  // music 90 %
  s.backend.key_at(1300, left);  // 80 %
  s.backend.key_at(1400, down);
  for (int i = 0; i < 11; ++i) s.backend.key_at(1500 + 10 * i, left);  // effects down to 0 %, and no further
  s.backend.key_at(1700, right);                                       // 10 %
  s.backend.key_at(1800, down);
  s.backend.key_at(1900, ui::keys::kEnter);  // the sound off
  s.backend.key_at(2000, frontend::GameLoop::kVkM);  // M, in the menu too: on again
  s.backend.close_at(3000);
  s.loop.run();
  EXPECT_EQ(s.output.starting("levels"),
            (std::vector<std::string>{"levels 100 100 0@0", "levels 81 100 120@1200", "levels 64 100 120@1300",
                                      "levels 64 81 120@1500", "levels 64 64 120@1510", "levels 64 49 120@1520",
                                      "levels 64 36 120@1530", "levels 64 25 120@1540", "levels 64 16 120@1550",
                                      "levels 64 9 120@1560", "levels 64 4 120@1570", "levels 64 1 120@1580",
                                      "levels 64 0 120@1590", "levels 64 1 120@1700", "levels 0 0 120@1900",
                                      "levels 64 1 120@2000"}));
  EXPECT_EQ(s.output.starting("music"), (std::vector<std::string>{"music title 0@0"}));
  ASSERT_EQ(s.kept.size(), 15u) << "every step kept (2 + 10 + 1), the sound off and on, the one past 0 % none";
  EXPECT_EQ(s.kept.back(), (frontend::SoundVolumes{.music = 80, .effects = 10, .muted = false}));
  EXPECT_TRUE(s.loop.menu_open());
  EXPECT_TRUE(s.keys_on_screens.empty());
}

// The session starts the sound at the store's volumes, muted for the run by
// --mute, and keeps in the store only what the player changes.
TEST(Soundtrack, TheGameHearsWithTheKeptVolumesAndKeepsWhatThePlayerChanges) {
  FakeBackend backend;
  FakeOutput output;
  output.clock = &backend.now;
  output.since = backend.now;
  backend.speakers = &output;
  session::Preferences asked;
  asked.muted = true;
  session::Session game(asked);
  std::string error;
  const std::optional<settings::Settings> store =
      settings::Settings::parse("guide-read=yes\nmusic-volume=50\neffects-volume=70\n", error);
  ASSERT_TRUE(store) << error;
  std::vector<settings::Settings> kept;
  game.keep_settings(*store, [&](const settings::Settings& now) { kept.push_back(now); });
  backend.key_at(1000, frontend::GameLoop::kVkM);
  backend.close_at(2000);
  game.play(backend);
  EXPECT_EQ(output.starting("levels"), (std::vector<std::string>{"levels 0 0 0@0", "levels 25 49 120@1000"}));
  EXPECT_EQ(output.starting("close"), (std::vector<std::string>{"close 80@2000"}));
  ASSERT_EQ(kept.size(), 1u);
  EXPECT_EQ(kept[0].get("muted"), "no");
  EXPECT_EQ(kept[0].music_volume(), 50);
  EXPECT_EQ(kept[0].effects_volume(), 70);

  // Muted by --mute and left so: nothing is written.
  FakeBackend quiet;
  FakeOutput quiet_output;
  quiet_output.clock = &quiet.now;
  quiet_output.since = quiet.now;
  quiet.speakers = &quiet_output;
  session::Session again(asked);
  std::vector<settings::Settings> kept_again;
  again.keep_settings(*store, [&](const settings::Settings& now) { kept_again.push_back(now); });
  quiet.close_at(1000);
  again.play(quiet);
  EXPECT_TRUE(kept_again.empty());
}

// The game's own cues, from the one source the feedback reads, played by
// real input in the loop: a refused purchase, the gate, a spell armed and
// cast, then the warriors' fight, thinned.
TEST(Soundtrack, TheGamesCuesSoundAsTheyHappen) {
  std::string error;
  const auto catalog = frontend::SoundCatalog::parse(
      "hub     hub              music  m/hub.ogg m/hub.webm 480000 100 470000\n"
      "arena   path             music  m/a.ogg   m/a.webm   480000 100 470000\n"
      "refused purchase_refused effect e/r.flac  e/r.flac   4800 - -\n"
      "gate    gate_taken       effect e/g.flac  e/g.flac   4800 - -\n"
      "armed   spell_armed      effect e/s.flac  e/s.flac   4800 - -\n"
      "skull   skull_cast       effect e/k.flac  e/k.flac   4800 - -\n"
      "orb     orb_cast         effect e/o.flac  e/o.flac   4800 - -\n"
      "hit     hero_hits        effect e/h.flac  e/h.flac   4800 - -\n"
      "hurt    hero_hurt        effect e/u.flac  e/u.flac   4800 - -\n",
      error);
  ASSERT_TRUE(catalog) << error;
  FakeBackend backend;
  FakeOutput output;
  output.sounds = *catalog;
  output.clock = &backend.now;
  output.since = backend.now;
  backend.speakers = &output;
  session::Session game;
  const std::optional<settings::Settings> store = settings::Settings::parse("guide-read=yes\n", error);
  ASSERT_TRUE(store) << error;
  game.keep_settings(*store, [](const settings::Settings&) {});
  const auto choose_human = [](ui::Platform& ui) {
    ui.click(ui.active()->at("Button1"));
    ui.click(ui.active()->at("RadioButton1"));  // the human, whose spell is the skull
    ui.click(ui.active()->at("Button1"));
  };
  const auto middle = [](const ui::Component& c) {
    const int top = c.screen->has_menu() ? ui::kMenuBarHeight : 0;
    return frontend::Point{c.left + c.width / 2, c.top + c.height / 2 + top};
  };
  // The warriors chase from the start, unseen: where one stands when the
  // hero comes in is found by the same input at the same moments in a game
  // of its own.
  session::Session probe;
  ui::Platform& seen = probe.game().ui;
  const auto play_to = [&](std::int64_t ms) { ui::advance(seen.clock(), seen.timers(), ms, [] { return false; }); };
  choose_human(seen);
  play_to(100);
  seen.click(seen.active()->at("Image7"));
  play_to(150);
  seen.click(seen.active()->at("Image23"));
  for (int i = 0; i < 34; ++i) {
    play_to(200 + i);
    seen.key_down(ui::keys::kRight);
  }
  ASSERT_EQ(seen.active()->name(), "Form5");
  const frontend::Point warrior = middle(seen.active()->at("Image4"));
  const frontend::Point skull = middle(seen.active()->at("Image42"));

  ui::Platform& ui = game.game().ui;
  choose_human(ui);
  const ui::Screen& hub = *ui.active();
  backend.click_at(100, middle(hub.at("Image7")));   // the first merchant's wares
  backend.click_at(150, middle(hub.at("Image23")));  // 15000 gold: the hero has 1000
  for (int i = 0; i < 34; ++i) backend.key_at(200 + i, ui::keys::kRight);  // through the right portal
  // The spell armed, and cast on that warrior where it stands.
  backend.click_at(233, skull);
  backend.click_at(233, warrior);
  backend.close_at(4000);
  game.play(backend);

  std::vector<std::string> effects = output.starting("effect");
  ASSERT_GE(effects.size(), 5u);
  EXPECT_EQ(std::vector<std::string>(effects.begin(), effects.begin() + 4),
            (std::vector<std::string>{"effect refused@150", "effect gate@233", "effect armed@233", "effect skull@233"}));
  // Two warriors strike every 100 ms from a second in, two blows each way a
  // tick: a blow of each side is heard at most every 200 ms.
  std::vector<int> hits, hurts;
  for (const std::string& e : effects) {
    const int at = std::stoi(e.substr(e.find('@') + 1));
    if (e.starts_with("effect hit@")) hits.push_back(at);
    if (e.starts_with("effect hurt@")) hurts.push_back(at);
  }
  ASSERT_GE(hits.size(), 10u);
  ASSERT_GE(hurts.size(), 8u);
  EXPECT_EQ(hits.front(), hurts.front()) << "the fight's first tick is heard both ways";
  for (std::size_t i = 1; i < hits.size(); ++i) EXPECT_GE(hits[i] - hits[i - 1], 150) << i;
  for (std::size_t i = 1; i < hurts.size(); ++i) EXPECT_GE(hurts[i] - hurts[i - 1], 250) << i;
}

TEST(Soundtrack, ClosingFadesOutOnce) {
  Stage s;
  s.backend.close_at(500);
  s.loop.run();
  s.sound.close();
  s.sound.close();
  EXPECT_EQ(s.output.starting("close"), (std::vector<std::string>{"close 80@500"}));
}

// The director alone, fed cues as a fight's ticks bring them.
struct Director {
  frontend::SoundCatalog sounds = test_catalog();
  FakeOutput output;
  Soundtrack sound;
  ui::Screen screen{"S", {}, false};
  std::int64_t now = 0;

  explicit Director(frontend::SoundVolumes volumes = {}) : sound(output, sounds, volumes) {
    output.clock = &now;
    screen.music = "title";
  }
  void pass(bool message_open = false, const ui::Screen* showing = nullptr) {
    sound.update({.real_ms = now, .showing = showing ? showing : &screen, .message_open = message_open,
                  .frame_shown = true});
  }
  std::vector<std::string> effects() const {
    std::vector<std::string> out;
    for (const std::string& s : output.log) {
      if (s.starts_with("effect ")) out.push_back(s.substr(7));
    }
    return out;
  }
};

TEST(Soundtrack, AFightIsThinnedToEveryOtherBlowTheTakesInTurnTheHurtOutOfStep) {
  Director d;
  d.pass();
  // Ten ticks 100 ms apart, each a blow both ways, two enemies striking on each.
  for (int tick = 1; tick <= 10; ++tick) {
    d.now = tick * 100;
    d.sound.hear(SoundCue::HeroHits, d.now);
    d.sound.hear(SoundCue::HeroHits, d.now);
    d.sound.hear(SoundCue::HeroHurt, d.now);
    d.pass();
  }
  EXPECT_EQ(d.effects(), (std::vector<std::string>{"hit_1@100", "hurt@100", "hit_2@300", "hurt@400", "hit_1@500",
                                                  "hit_2@700", "hurt@700", "hit_1@900", "hurt@1000"}));

  // Cues are seen at the pass that shows their tick, up to a frame late: the
  // same every other blow, and the hurt every third.
  Director late;
  late.pass();
  for (int tick = 1; tick <= 7; ++tick) {
    late.now = tick * 100 + (tick % 2 ? 17 : 0);
    late.sound.hear(SoundCue::HeroHits, late.now);
    late.sound.hear(SoundCue::HeroHurt, late.now);
    late.pass();
  }
  EXPECT_EQ(late.effects(), (std::vector<std::string>{"hit_1@117", "hurt@117", "hit_2@317", "hurt@400", "hit_1@517",
                                                     "hit_2@717", "hurt@717"}));
}

TEST(Soundtrack, AFallDrownsTheBlowsThatCameWithItAndEveryCueWithoutATakeIsSkipped) {
  Director d;
  d.pass();
  d.now = 100;
  d.sound.hear(SoundCue::HeroHits, 100);
  d.sound.hear(SoundCue::EnemyFalls, 100);
  d.sound.hear(SoundCue::GoldGained, 100);  // no take of it in this catalogue
  d.sound.hear(SoundCue::Click, 100);
  d.sound.hear(SoundCue::Click, 100);  // two buttons, one pass: both heard
  d.pass();
  EXPECT_EQ(d.effects(), (std::vector<std::string>{"falls@100", "ping@100", "ping@100"}));
}

TEST(Soundtrack, WithTheMusicOffTheMixerRunsOnlyWhileAnEffectSounds) {
  Director d({.music = 0});
  d.pass();
  EXPECT_EQ(d.output.log, (std::vector<std::string>{"open@0", "music title 0@0", "levels 0 100 0@0"}));
  d.output.log.clear();
  d.now = 1000;
  d.sound.hear(SoundCue::Click, 1000);  // a second long
  d.pass();
  EXPECT_EQ(d.output.log, (std::vector<std::string>{"run@1000", "effect ping@1000"}));
  d.output.log.clear();
  d.now = 1500;
  d.pass();
  EXPECT_TRUE(d.output.log.empty());
  // The loop is to come back when the effect has been played out.
  EXPECT_EQ(d.sound.next_change_ms(), 2000 + Soundtrack::kOutputLagMs);
  d.now = 2000 + Soundtrack::kOutputLagMs;
  d.pass();
  EXPECT_EQ(d.output.log, (std::vector<std::string>{"stop@2100"}));
  EXPECT_EQ(d.sound.next_change_ms(), -1);
}

TEST(Soundtrack, MutedOrPausedCuesAreNotHeardLater) {
  Director d({.muted = true});
  d.pass();
  d.sound.hear(SoundCue::Click, 0);
  d.pass();
  d.sound.set_volumes({});
  d.pass();
  EXPECT_TRUE(d.effects().empty());
}

TEST(Soundtrack, TheVictoryPlaysItsPieceWhileToldAndAfterUnlessTheHeroIsBackOnTheHub) {
  ui::Screen hub{"H", {}, true};
  hub.music = "hub";
  Director d;
  d.pass();
  d.sound.hear(SoundCue::Victory, 0);
  d.pass(/*message_open=*/true);
  d.pass(false, &hub);  // beaten on the same blow: the hub after the message
  Director won;
  won.pass();
  won.sound.hear(SoundCue::Victory, 0);
  won.pass(true);
  won.sound.update({.real_ms = 0, .showing = nullptr, .frame_shown = true});
  EXPECT_EQ(d.output.starting("music"),
            (std::vector<std::string>{"music title 0@0", "music win 1000@0", "music hub 1000@0"}));
  EXPECT_EQ(won.output.starting("music"), (std::vector<std::string>{"music title 0@0", "music win 1000@0"}));
}

TEST(SoundCatalog, BadRowsAreRefusedByLine) {
  struct Case {
    std::string_view text, error;
  };
  const Case cases[] = {
      {"a b music x y 10\n", "line 1: 8 columns expected"},
      {"# c\na b noise x y 10 - -\n", "line 2: the kind is neither music nor effect"},
      {"a b effect x y 0 - -\n", "line 1: the length is no count of frames"},
      {"a b effect x y 1e3 - -\n", "line 1: the length is no count of frames"},
      {"a b music x y 100 - -\n", "line 1: a piece needs a loop within its frames"},
      {"a b music x y 100 50 101\n", "line 1: a piece needs a loop within its frames"},
      {"a b effect x y 100 1 2\n", "line 1: an effect has no loop"},
      {"a b effect x y 100 - -\na c effect x y 100 - -\n", "line 2: the name is taken"},
      {"a p music x y 100 1 2\nb p music x y 100 1 2\n", "line 2: the place has a piece already"},
  };
  for (const Case& c : cases) {
    std::string error;
    EXPECT_FALSE(frontend::SoundCatalog::parse(c.text, error)) << c.text;
    EXPECT_EQ(error, "sound catalogue, " + std::string(c.error)) << c.text;
  }
}

}  // namespace
}  // namespace loop_test
