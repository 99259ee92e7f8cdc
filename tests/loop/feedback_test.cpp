// The feedback in the loop on a scripted backend: blows flash and raise one number, refusals, marks, the covered hero's outline, notices, and a loop at rest when nothing changes.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "assets/catalog.h"
#include "facts/game_facts.h"
#include "frontend/cues.h"
#include "frontend/end_card.h"
#include "frontend/feedback.h"
#include "frontend/feedback_texts.h"
#include "frontend/game_loop.h"
#include "i18n/builtin.h"
#include "screens/game.h"
#include "tests/loop/fake_backend.h"
#include "ui/keys.h"

namespace loop_test {
namespace {

using frontend::DrawCommand;
using frontend::DrawList;
using frontend::Op;
using frontend::Rect;

// The whole game in the loop with its feedback, at 1024 x 744: one window
// pixel a logical point (the hub's client area 24 pixels down).
struct FedGame {
  FakeBackend backend;
  ui::VirtualClock clock;
  ui::Platform platform{clock, assets::find};
  frontend::GameLoop loop{backend, platform, clock};
  Game game{platform};
  frontend::GameFacts facts = facts::of(game);
  frontend::CueSource cues{platform, facts};
  frontend::Feedback feedback;

  explicit FedGame(bool reduced_motion = false) : feedback(facts, {.reduced_motion = reduced_motion}) {
    platform.set_modal_host(&loop);
    cues.add_listener(&feedback);
    loop.set_feedback(&cues, &feedback);
    click(*game.Form1.screen, "Button1");
    click(*game.Form2.screen, "RadioButton1");
    click(*game.Form2.screen, "Button1");
  }
  void click(ui::Screen& screen, std::string_view name) { platform.click(screen.at(name)); }
  // A real click by the pointer on the middle of a component of the showing screen.
  void click_at(std::int64_t ms, const ui::Component& c) {
    const int top = c.screen->has_menu() ? ui::kMenuBarHeight : 0;
    backend.click_at(ms, {c.left + c.width / 2, c.top + c.height / 2 + top});
  }
  // Into the warriors' arena through the right portal, before any tick.
  void enter_warriors() {
    for (int i = 0; i < 34; ++i) platform.key_down(ui::keys::kRight);
    ASSERT_EQ(platform.active(), game.Form5.screen);
  }
  const DrawList& last() const { return backend.presents.back().frame; }
};

// The numbers a frame shows: texts that start with a sign, in a colour.
std::vector<std::string> numbers(const DrawList& frame, ui::Color colour) {
  std::vector<std::string> out;
  for (const DrawCommand& c : frame.commands) {
    const bool signed_number = c.text.starts_with(frontend::texts::kMinus) || c.text.starts_with(frontend::texts::kPlus);
    if (c.op == Op::Text && signed_number && c.colour == colour) out.push_back(c.text);
  }
  return out;
}

std::string minus(int n) { return std::string(frontend::texts::kMinus) + std::to_string(n); }

bool shows_text(const DrawList& frame, std::string_view text) {
  return std::any_of(frame.commands.begin(), frame.commands.end(),
                     [&](const DrawCommand& c) { return c.op == Op::Text && c.text == text; });
}

// A shape laid over `at`: a flash (filled, at its alpha) or an outline (its ring).
bool shape_at(const DrawList& frame, const Rect& at, bool ring, std::uint8_t alpha = 255) {
  return std::any_of(frame.commands.begin(), frame.commands.end(), [&](const DrawCommand& c) {
    return c.op == Op::Shape && c.rect == at && c.ring == ring && (ring || c.alpha == alpha);
  });
}

constexpr std::uint8_t kFlashAlpha = 180;

bool fills_in(const DrawList& frame, ui::Color colour) {
  return std::any_of(frame.commands.begin(), frame.commands.end(),
                     [&](const DrawCommand& c) { return c.op == Op::Fill && c.colour == colour; });
}

constexpr ui::Color kBlowColour{255, 240, 140}, kHurtColour{255, 80, 64}, kArmedColour{120, 230, 255};

TEST(Feedback, AFightTickFlashesEachStruckSpriteAndBunchedTicksRiseAsOneNumberEach) {
  FedGame g;
  g.enter_warriors();
  // The three warriors on the hero: every fight tick (each 100 ms) is a
  // blow of 20 on each and of 3 from each.
  const ui::Component& hero = g.game.Form5.screen->at("Image1");
  for (const char* name : {"Image3", "Image4", "Image5"}) {
    ui::Component& w = g.game.Form5.screen->at(name);
    w.left = hero.left, w.top = hero.top;
  }
  g.backend.close_at(250);
  g.loop.run();

  const Rect warrior{hero.left, hero.top, 50, 50};
  bool flashed = false;
  for (const auto& p : g.backend.presents) {
    if (p.at < 10'100 || p.at >= 10'200) continue;
    flashed = flashed || shape_at(p.frame, warrior, false, kFlashAlpha);
  }
  EXPECT_TRUE(flashed) << "the struck sprites flash after the first tick";
  // Two ticks in 250 ms, 100 ms apart: one number each, the sum of both.
  EXPECT_EQ(g.game.hero.HeroHp, 500 - 2 * 9);
  EXPECT_EQ(numbers(g.last(), kBlowColour), (std::vector<std::string>{minus(40), minus(40), minus(40)}));
  EXPECT_EQ(numbers(g.last(), kHurtColour), std::vector<std::string>{minus(18)});
  // No flash between the flashes: they come at most every kFlashEveryMs.
  EXPECT_FALSE(shape_at(g.last(), warrior, false, kFlashAlpha));
}

TEST(Feedback, AnItemOrAPotionRefusedForWantOfGoldSaysSoWhereItWasClickedAndThenGoes) {
  FedGame g;
  g.game.hero.Gold = 299;
  g.click(*g.game.Form3.screen, "Image7");
  g.click(*g.game.Form3.screen, "Image38");
  g.click_at(100, g.game.Form3.screen->at("Image20"));  // 1000 gold
  g.backend.close_at(200);
  g.loop.run();
  ASSERT_TRUE(shows_text(g.last(), frontend::texts::kNotEnoughGold));
  // Over the item clicked: the notice's box lies just above it.
  const auto notice = std::find_if(g.last().commands.begin(), g.last().commands.end(), [](const DrawCommand& c) {
    return c.op == Op::Text && c.text == frontend::texts::kNotEnoughGold;
  });
  // No room above it at the top of the screen: just below it.
  const Rect item{168, 16 + ui::kMenuBarHeight, 97, 97};
  EXPECT_LT(std::abs(notice->rect.x + notice->rect.w / 2 - (item.x + item.w / 2)), 2);
  EXPECT_GE(notice->rect.y, item.y + item.h);
  EXPECT_LE(notice->rect.y, item.y + item.h + 10);

  FedGame potion;
  potion.game.hero.Gold = 299;
  potion.click(*potion.game.Form3.screen, "Image38");
  potion.click_at(100, potion.game.Form3.screen->at("Image42"));
  potion.backend.close_at(100 + frontend::Feedback::kRefusedMs + 100);
  potion.loop.run();
  bool said = false;
  for (const auto& p : potion.backend.presents) said = said || shows_text(p.frame, frontend::texts::kNotEnoughGold);
  EXPECT_TRUE(said);
  EXPECT_FALSE(shows_text(potion.last(), frontend::texts::kNotEnoughGold)) << "gone after its time";
}

TEST(Feedback, AnArmedSpellsIconIsMarkedUntilTheSpellIsCast) {
  FedGame g;
  g.enter_warriors();
  g.click_at(100, g.game.Form5.screen->at("Image42"));
  g.backend.close_at(150);
  g.loop.run();
  EXPECT_TRUE(fills_in(g.last(), kArmedColour));

  FedGame cast;
  cast.enter_warriors();
  cast.game.Form5.screen->at("Timer1").set_enabled(false);  // the warrior clicked stands still
  cast.click_at(100, cast.game.Form5.screen->at("Image42"));
  cast.click_at(150, cast.game.Form5.screen->at("Image3"));
  cast.backend.close_at(200);
  cast.loop.run();
  EXPECT_EQ(*cast.facts.arenas[0].spell_armed, 0);
  EXPECT_FALSE(fills_in(cast.last(), kArmedColour));
}

TEST(Feedback, TheHerosOutlineShowsWhereTheTreeCoversItAndGoesWhenItStepsOut) {
  FedGame g;
  // Four steps right take the hero (424, 312) under the potion tree (496, 232).
  for (int i = 1; i <= 4; ++i) g.backend.key_at(100 * i, ui::keys::kRight);
  g.backend.close_at(450);
  g.loop.run();
  const ui::Component& hero = g.game.Form3.screen->at("Image1");
  const Rect at{hero.left, hero.top + ui::kMenuBarHeight, 50, 50};
  EXPECT_TRUE(shape_at(g.last(), at, true));
  const auto ring = std::find_if(g.last().commands.begin(), g.last().commands.end(),
                                 [](const DrawCommand& c) { return c.op == Op::Shape && c.ring; });
  const auto clip = std::find_if(std::make_reverse_iterator(ring), g.last().commands.rend(),
                                 [](const DrawCommand& c) { return c.op == Op::Clip; });
  EXPECT_EQ(clip->rect, (Rect{496, at.y, hero.left + 50 - 496, 50})) << "only where the tree covers it";

  FedGame out;
  for (int i = 1; i <= 4; ++i) out.backend.key_at(100 * i, ui::keys::kRight);
  for (int i = 5; i <= 8; ++i) out.backend.key_at(100 * i, ui::keys::kLeft);
  out.backend.close_at(850);
  out.loop.run();
  EXPECT_FALSE(std::any_of(out.last().commands.begin(), out.last().commands.end(),
                           [](const DrawCommand& c) { return c.op == Op::Shape; }));
}

TEST(Feedback, ABeatenHeroIsToldOnTheHubWhatTheDefeatCost) {
  FedGame g;
  g.game.hero.Gold = 1500;
  g.game.hero.HeroHp = 1;
  g.enter_warriors();
  const ui::Component& hero = g.game.Form5.screen->at("Image1");
  ui::Component& w = g.game.Form5.screen->at("Image3");
  w.left = hero.left, w.top = hero.top;
  g.backend.close_at(300);
  g.loop.run();
  ASSERT_EQ(g.platform.active(), g.game.Form3.screen);
  EXPECT_TRUE(shows_text(g.last(), frontend::texts::kHeroBeaten));
  EXPECT_TRUE(shows_text(g.last(), "Потеряно золота: 1000"));
  EXPECT_EQ(numbers(g.last(), {255, 120, 80}), std::vector<std::string>{minus(1000)}) << "by the gold panel";
}

// The hub at rest after a potion: the number rises, then nothing is drawn
// and the loop wakes only for the hidden arenas' ticks, once a second.
void expect_rest_after_the_potion(bool reduced_motion) {
  SCOPED_TRACE(reduced_motion ? "reduced motion" : "motion");
  FedGame g(reduced_motion);
  g.click(*g.game.Form3.screen, "Image38");
  g.click_at(100, g.game.Form3.screen->at("Image42"));
  g.backend.at(100, {.type = frontend::InputEvent::Type::PointerLeave});  // no hint comes
  g.backend.close_at(6000);
  g.loop.run();
  constexpr std::int64_t kDone = 10'100 + frontend::Feedback::kNumberMs;
  std::vector<std::int64_t> during;
  for (const auto& p : g.backend.presents) {
    EXPECT_LE(p.at, kDone + 16) << "a frame drawn at rest";
    if (p.at > 10'100 && p.at < kDone) during.push_back(p.at);
  }
  // Rising, the number is drawn again frame by frame; standing, not at all.
  if (reduced_motion) {
    EXPECT_TRUE(during.empty());
  } else {
    EXPECT_GT(during.size(), 10u);
  }
  // At rest the loop wakes once a second at most, for the hidden arenas' ticks.
  const auto wakes = std::count_if(g.backend.sleeps.begin(), g.backend.sleeps.end(),
                                   [&](std::int64_t s) { return s > kDone + 16 && s <= 16'000; });
  EXPECT_GE(wakes, 3);
  EXPECT_LE(wakes, (16'000 - kDone) / frontend::GameLoop::kHiddenTicksEveryMs + 1);
}

TEST(Feedback, NothingIsDrawnAtRestAndReducedMotionDrawsANumberOnlyWhenItComesAndGoes) {
  expect_rest_after_the_potion(false);
  expect_rest_after_the_potion(true);
}

// The menu's row for less motion takes hold at once: the potion's number
// bought right after stands where it comes.
TEST(Feedback, LessMotionChosenInTheMenuHoldsTheNextNumberStill) {
  FedGame g;
  std::vector<frontend::PlayerSettings> told;
  g.loop.use_settings({}, [&](const frontend::PlayerSettings& s) { told.push_back(s); });
  g.click(*g.game.Form3.screen, "Image38");
  using frontend::MenuAction;
  const auto menu_at = [&](std::int64_t ms, MenuAction a) {
    g.backend.at(ms, {.type = frontend::InputEvent::Type::Menu, .menu = a});
  };
  // Round from the first row to the last, Quit, and one up.
  menu_at(40, MenuAction::Toggle), menu_at(50, MenuAction::Up), menu_at(60, MenuAction::Up);
  menu_at(70, MenuAction::Choose), menu_at(80, MenuAction::Toggle);
  g.click_at(100, g.game.Form3.screen->at("Image42"));
  g.backend.at(100, {.type = frontend::InputEvent::Type::PointerLeave});
  g.backend.close_at(2000);
  g.loop.run();
  EXPECT_TRUE(g.feedback.reduced_motion());
  ASSERT_EQ(told.size(), 1u);
  EXPECT_TRUE(told.back().reduced_motion);
  std::vector<Rect> healing;
  for (const auto& p : g.backend.presents) {
    for (const DrawCommand& c : p.frame.commands) {
      if (c.op == Op::Text && c.text == std::string(frontend::texts::kPlus) + "300") healing.push_back(c.rect);
    }
  }
  ASSERT_FALSE(healing.empty());
  EXPECT_EQ(healing.front(), healing.back()) << "the number rose";
}

TEST(EndCard, ItsButtonByPointerOrKeyPlaysAgainAndClosingDoesNot) {
  const Rect b = frontend::end_card_button();
  const i18n::Catalog russian;
  {
    FakeBackend backend;
    backend.click_at(100, {b.x + b.w / 2, b.y + b.h / 2});
    EXPECT_TRUE(frontend::show_end_card(backend, russian));
    ASSERT_FALSE(backend.presents.empty());
    EXPECT_TRUE(shows_text(backend.presents.back().frame, frontend::texts::kPlayAgain));
    EXPECT_TRUE(shows_text(backend.presents.back().frame, frontend::texts::kVictory));
    // Drawn once and again only for the button pushed in: nothing wakes it by itself.
    EXPECT_EQ(std::count(backend.sleeps.begin(), backend.sleeps.end(), -1), static_cast<long>(backend.sleeps.size()));
  }
  {
    FakeBackend backend;
    backend.click_at(100, {b.x - 20, b.y});  // beside it
    backend.key_at(200, ui::keys::kEnter);
    EXPECT_TRUE(frontend::show_end_card(backend, russian));
    EXPECT_GE(backend.now, 10'200);
  }
  {
    FakeBackend backend;
    backend.close_at(100);
    EXPECT_FALSE(frontend::show_end_card(backend, russian));
  }
}

// The feedback's and the card's texts come from the catalogue of the game's language.
TEST(EndCard, AndTheFeedbackSpeakTheGamesLanguage) {
  i18n::Catalogues all = i18n::builtin_catalogues();
  std::string error;
  const i18n::Catalog& english = all.get("en", error);
  ASSERT_EQ(error, "");
  FakeBackend backend;
  backend.close_at(100);
  frontend::show_end_card(backend, english);
  EXPECT_TRUE(shows_text(backend.presents.back().frame, "Play again"));
  EXPECT_TRUE(shows_text(backend.presents.back().frame, "Victory!"));

  FedGame g;
  g.platform.set_catalogues(&all);
  ASSERT_TRUE(g.platform.set_language("en", error)) << error;
  g.game.hero.Gold = 100;
  g.click(*g.game.Form3.screen, "Image7");
  g.click_at(100, g.game.Form3.screen->at("Image20"));
  g.backend.close_at(200);
  g.loop.run();
  EXPECT_TRUE(shows_text(g.last(), "Not enough gold"));
}

}  // namespace
}  // namespace loop_test
