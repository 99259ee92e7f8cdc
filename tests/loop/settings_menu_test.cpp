// The settings menu and the walking keys: the menu's rows by keys, a pad's requests and the pointer, binding a key, and the loop holding the game while the menu is open.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "frontend/frontend_keys.h"
#include "frontend/game_loop.h"
#include "frontend/key_bindings.h"
#include "frontend/settings_menu.h"
#include "tests/loop/fake_backend.h"
#include "ui/keys.h"
#include "ui/layout.h"

namespace loop_test {
namespace {

using frontend::Direction;
using frontend::InputEvent;
using frontend::MenuAction;
using frontend::SettingsMenu;
using Type = frontend::InputEvent::Type;
using Outcome = SettingsMenu::Outcome;
namespace keys = ui::keys;

// Letter codes are taken to run on without gaps from kA, so 'D' is kA + 3. Pass capitals 'A' to
// 'Z': a small letter would land well past them.
constexpr int letter(char c) { return keys::kA + (c - 'A'); }

// The order matters to the language test: Right on "ru" gives "en", and one more Right goes round
// to "ru".
const std::vector<frontend::LanguageName> kLanguages = {{"ru", "Русский"}, {"en", "English"}};

// A menu opened with the default keys, both languages and a full-screen switch.
SettingsMenu opened(frontend::PlayerSettings settings = {.language = "ru"}) {
  SettingsMenu menu;
  // The sound switch is left at its default, which gives the menu its volume and sound rows; the
  // test of a silent backend has to turn it off by name.
  menu.open(settings, kLanguages, {.fullscreen = true});
  return menu;
}

// An item with no row gives rows.size(), one past the end, so callers that use the result as an
// index into layout().rows must ask for a row the menu has.
int row_of(const SettingsMenu& menu, SettingsMenu::Item item) {
  const auto rows = menu.rows();
  return static_cast<int>(std::find_if(rows.begin(), rows.end(), [&](const auto& r) { return r.item == item; }) -
                          rows.begin());
}

// The menu on its keys' page, asking for the key of `direction`'s place `column`.
SettingsMenu asking_for(Direction direction, int column) {
  // The helper walks down until the wanted row is marked, and the list goes round, so a row
  // missing from the page would keep it looping without end.
  SettingsMenu menu = opened();
  while (menu.rows()[menu.marked()].item != SettingsMenu::Item::Keys) menu.act(MenuAction::Down);
  // Choosing the Keys row turns to the keys' page, whose rows carry a direction for the next loop
  // to compare.
  menu.act(MenuAction::Choose);
  while (menu.rows()[menu.marked()].direction != direction) menu.act(MenuAction::Down);
  // The mark starts in column 0, the arrows' place by default; one step right is column 1, the
  // WASD letters' place.
  if (column == 1) menu.act(MenuAction::Right);
  menu.act(MenuAction::Choose);
  return menu;
}

// The middle of a rectangle of logical points: the window pixel there, on the fake backend's 1024 x 744.
frontend::Point middle(const frontend::Rect& r) { return {r.x + r.w / 2, r.y + r.h / 2}; }

// reported() turns a pressed key into what the screens are told: a bound key becomes its
// direction's arrow, and a key bound to nothing passes as itself, except an arrow, which becomes
// kNone.
TEST(KeyBindings, TheArrowsAndWasdWalkAndAnyOtherKeyReachesTheScreensAsItself) {
  frontend::KeyBindings b = frontend::KeyBindings::defaults();
  const struct {
    int pressed, reported;
  } defaults[] = {{keys::kUp, keys::kUp},   {letter('W'), keys::kUp},    {letter('A'), keys::kLeft},
                  {letter('S'), keys::kDown}, {letter('D'), keys::kRight}, {keys::kRight, keys::kRight},
                  {letter('Q'), letter('Q')}, {keys::kEnter, keys::kEnter}};
  for (const auto& c : defaults) EXPECT_EQ(b.reported(c.pressed), c.reported) << c.pressed;

  // A key moved keeps walking one way only; an arrow taken from its direction walks nowhere.
  b.bind({Direction::Up, 0}, letter('D'));
  // D was Right's second key. Binding it to Up's first place pushes out the up arrow and leaves
  // Right's second place empty, so a key stands in one place at a time.
  EXPECT_EQ(b.reported(letter('D')), keys::kUp);
  EXPECT_EQ(b.key({Direction::Right, 1}), keys::kNone);
  // An arrow without a direction must be swallowed. Passed on as itself it would still walk, since
  // the screens know walking by the arrow codes.
  EXPECT_EQ(b.reported(keys::kUp), keys::kNone);
  EXPECT_EQ(b.reported(keys::kRight), keys::kRight);
}

TEST(SettingsMenu, AFreeKeyIsBoundWhereThePlayerAsks) {
  // Right's second place holds D by default, so binding L there also shows what becomes of the key
  // it replaces.
  SettingsMenu menu = asking_for(Direction::Right, 1);
  ASSERT_EQ(menu.asking(), SettingsMenu::Asking::Key);
  EXPECT_EQ(menu.key(letter('L')), Outcome::Changed);
  EXPECT_EQ(menu.asking(), SettingsMenu::Asking::None);
  EXPECT_EQ(menu.settings().keys.reported(letter('L')), keys::kRight);
  // Unlike an arrow, a letter that loses its place goes back to being an ordinary key and is
  // reported as itself.
  EXPECT_EQ(menu.settings().keys.reported(letter('D')), letter('D')) << "the key it replaced walks no more";
  // The same key again changes nothing.
  menu.act(MenuAction::Choose);
  // The mark stays on the place just bound, so the Choose above asks for that same place again.
  // Outcome::None tells the caller there is nothing new to keep.
  EXPECT_EQ(menu.key(letter('L')), Outcome::None);
}

// A taken key is bound in two stages: key() first stops at Asking::Move with the bindings
// untouched, and a yes or no then settles it. Both answers are tried, each by keys and by the
// pointer.
TEST(SettingsMenu, AKeyThatWalksElsewhereMovesOnlyIfThePlayerSaysSo) {
  for (const bool by_pointer : {false, true}) {
    SCOPED_TRACE(by_pointer ? "answered by the pointer" : "answered by keys");
    SettingsMenu menu = asking_for(Direction::Up, 1);
    // This is a copy, taken so that the refusal below can be compared with the whole set of
    // bindings and not just the two places concerned.
    const frontend::KeyBindings before = menu.settings().keys;
    EXPECT_EQ(menu.key(letter('D')), Outcome::None);
    ASSERT_EQ(menu.asking(), SettingsMenu::Asking::Move);
    EXPECT_EQ(menu.moving_key(), letter('D'));
    EXPECT_EQ(menu.moving_from(), (frontend::KeyBindings::Slot{Direction::Right, 1}));
    const frontend::Viewport view(1024, 744);
    // A click takes both events: the press arms the target and the release acts, so the release's
    // outcome is the one returned.
    const auto click = [&](const frontend::Rect& r) {
      menu.pointer({.type = Type::PointerDown, .pixel = middle(r)}, view);
      return menu.pointer({.type = Type::PointerUp, .pixel = middle(r)}, view);
    };
    // The yes and no rectangles are read from layout() while the question is open. A refusal ends
    // the asking altogether and does not go back to waiting for another key.
    EXPECT_EQ(by_pointer ? click(menu.layout().no) : menu.key(keys::kEscape), Outcome::None);
    EXPECT_EQ(menu.settings().keys, before);
    EXPECT_EQ(menu.asking(), SettingsMenu::Asking::None);

    // The mark is still on Up's second place after the refusal, so choosing asks for it again and
    // D raises the same question, this time answered with yes.
    menu.act(MenuAction::Choose);
    menu.key(letter('D'));
    EXPECT_EQ(by_pointer ? click(menu.layout().yes) : menu.key(keys::kEnter), Outcome::Changed);
    EXPECT_EQ(menu.settings().keys.key({Direction::Up, 1}), letter('D'));
    // A move empties the place the key came from; W, which D replaced, is not handed over to Right
    // in exchange.
    EXPECT_EQ(menu.settings().keys.key({Direction::Right, 1}), keys::kNone);
  }
}

TEST(SettingsMenu, TheFrontendsOwnKeysAreNeverBoundAndEscBacksOut) {
  // Esc is left out of this list because it cancels the asking, while these keys are turned down
  // and the menu goes on waiting. The assertion on kept_by_frontend ties the list to the rule the
  // menu is meant to follow.
  for (const int vk : {keys::kPause, letter('P'), keys::kF11, keys::kEnter}) {
    SCOPED_TRACE(vk);
    ASSERT_TRUE(frontend::kept_by_frontend(vk));
    SettingsMenu menu = asking_for(Direction::Left, 0);
    EXPECT_EQ(menu.key(vk), Outcome::None);
    EXPECT_TRUE(menu.refused());
    EXPECT_EQ(menu.asking(), SettingsMenu::Asking::Key) << "the menu still waits for a key";
    EXPECT_EQ(menu.settings().keys, frontend::KeyBindings::defaults());
  }
  SettingsMenu menu = asking_for(Direction::Left, 0);
  EXPECT_EQ(menu.key(keys::kEscape), Outcome::None);
  EXPECT_EQ(menu.asking(), SettingsMenu::Asking::None);
  EXPECT_TRUE(menu.is_open());
  EXPECT_EQ(menu.settings().keys, frontend::KeyBindings::defaults());
  // A pad's B backs out of the asking the same way, and its other buttons bind nothing.
  menu.act(MenuAction::Choose);
  // The first Choose opened the asking; this second one arrives while a key is awaited and is
  // ignored, so the Back that follows still has something to cancel.
  EXPECT_EQ(menu.act(MenuAction::Choose), Outcome::None);
  EXPECT_EQ(menu.act(MenuAction::Back), Outcome::None);
  EXPECT_EQ(menu.asking(), SettingsMenu::Asking::None);
}

TEST(SettingsMenu, DeleteTakesAKeyAwayAndResetBringsBackTheArrowsAndWasd) {
  SettingsMenu menu = asking_for(Direction::Down, 0);
  // Esc ends the asking but leaves the mark on Down's first place, which is the place Delete then
  // empties.
  menu.key(keys::kEscape);
  EXPECT_EQ(menu.key(keys::kDelete), Outcome::Changed);
  EXPECT_EQ(menu.settings().keys.reported(keys::kDown), keys::kNone);
  // Backspace takes a key away as Delete does; on a place already empty it reports no change, so
  // nothing would be saved again.
  EXPECT_EQ(menu.key(keys::kBackspace), Outcome::None) << "nothing is left there to take";
  while (menu.rows()[menu.marked()].item != SettingsMenu::Item::Reset) menu.act(MenuAction::Down);
  EXPECT_EQ(menu.act(MenuAction::Choose), Outcome::Changed);
  EXPECT_EQ(menu.settings().keys, frontend::KeyBindings::defaults());
  EXPECT_EQ(menu.act(MenuAction::Choose), Outcome::None) << "the defaults already";
}

// Keys, a pad's requests and the pointer take the player through the same rows.
TEST(SettingsMenu, KeysAPadAndThePointerReachTheKeysPageAndBackOut) {
  using Drive = Outcome (*)(SettingsMenu&, MenuAction);
  const frontend::Viewport view(1024, 744);
  // Each driver turns a MenuAction into its own kind of input, so one walk through the rows checks
  // all three.
  const struct {
    const char* what;
    Drive drive;
  } drivers[] = {
      {"keys",
       [](SettingsMenu& m, MenuAction a) {
         // The action's number is the index, so this order must follow the enum's: Up, Down, Left,
         // Right, Choose, Back from 1, with 0 as filler. An action numbered past Back would read
         // beyond the array.
         const int vk[] = {0, keys::kUp, keys::kDown, keys::kLeft, keys::kRight, keys::kEnter, keys::kEscape};
         return m.key(vk[static_cast<int>(a)]);
       }},
      {"walking keys",
       [](SettingsMenu& m, MenuAction a) {
         // The same indexing with the default walking letters for the arrows and Space for Enter;
         // Esc has no other key here.
         const int vk[] = {0, letter('W'), letter('S'), letter('A'), letter('D'), keys::kSpace, keys::kEscape};
         return m.key(vk[static_cast<int>(a)]);
       }},
      {"a pad", [](SettingsMenu& m, MenuAction a) { return m.act(a); }},
  };
  for (const auto& d : drivers) {
    SCOPED_TRACE(d.what);
    SettingsMenu menu = opened();
    d.drive(menu, MenuAction::Up);  // round to the last row
    EXPECT_EQ(menu.rows()[menu.marked()].item, SettingsMenu::Item::Quit);
    while (menu.rows()[menu.marked()].item != SettingsMenu::Item::Keys) d.drive(menu, MenuAction::Up);
    d.drive(menu, MenuAction::Choose);
    EXPECT_EQ(menu.page(), SettingsMenu::Page::Keys);
    // Back goes one level at a time: from the keys' page to the main page, reported as None, and
    // from there out of the menu, reported as Closed.
    EXPECT_EQ(d.drive(menu, MenuAction::Back), Outcome::None);
    EXPECT_EQ(menu.page(), SettingsMenu::Page::Main);
    EXPECT_EQ(menu.rows()[menu.marked()].item, SettingsMenu::Item::Keys) << "back where the player left";
    EXPECT_EQ(d.drive(menu, MenuAction::Back), Outcome::Closed);
    EXPECT_FALSE(menu.is_open());
  }
  SettingsMenu menu = opened();
  // Both rectangles are copied while the main page is laid out, so they stay usable through the
  // moves and clicks that follow on that page.
  const frontend::Rect keys_row = menu.layout().rows[row_of(menu, SettingsMenu::Item::Keys)];
  const frontend::Rect quit_row = menu.layout().rows[row_of(menu, SettingsMenu::Item::Quit)];
  menu.pointer({.type = Type::PointerMove, .pixel = middle(keys_row)}, view);
  EXPECT_EQ(menu.marked(), row_of(menu, SettingsMenu::Item::Keys)) << "the pointer marks what it is over";
  EXPECT_TRUE(menu.over_clickable());
  // A press on one row and a release on another takes neither.
  menu.pointer({.type = Type::PointerDown, .pixel = middle(keys_row)}, view);
  EXPECT_EQ(menu.pointer({.type = Type::PointerUp, .pixel = middle(quit_row)}, view), Outcome::None);
  EXPECT_EQ(menu.page(), SettingsMenu::Page::Main);
  menu.pointer({.type = Type::PointerDown, .pixel = middle(keys_row)}, view);
  menu.pointer({.type = Type::PointerUp, .pixel = middle(keys_row)}, view);
  EXPECT_EQ(menu.page(), SettingsMenu::Page::Keys);
  // A click on a key's place asks for its key.
  const frontend::Rect cell = SettingsMenu::key_cell(menu.layout().rows[2], 1);
  menu.pointer({.type = Type::PointerDown, .pixel = middle(cell)}, view);
  menu.pointer({.type = Type::PointerUp, .pixel = middle(cell)}, view);
  EXPECT_EQ(menu.asking(), SettingsMenu::Asking::Key);
  EXPECT_EQ(menu.rows()[menu.marked()].direction, Direction::Left);
  EXPECT_EQ(menu.column(), 1);
}

TEST(SettingsMenu, TheLanguageTurnsEitherWayRoundTheListAndOneLanguageHasNoRow) {
  SettingsMenu menu = opened();
  // With more than one language offered, the Language row comes straight after Continue, so one
  // step down reaches it.
  menu.act(MenuAction::Down);
  ASSERT_EQ(menu.rows()[menu.marked()].item, SettingsMenu::Item::Language);
  EXPECT_EQ(menu.act(MenuAction::Right), Outcome::Changed);
  EXPECT_EQ(menu.settings().language, "en");
  EXPECT_EQ(menu.language_name(), "English");
  EXPECT_EQ(menu.act(MenuAction::Right), Outcome::Changed);
  EXPECT_EQ(menu.settings().language, "ru");
  // Left from the first entry goes round to the last. With two languages either way gives the same
  // name, so it is the steps off the ends of the list that this sequence exercises.
  EXPECT_EQ(menu.act(MenuAction::Left), Outcome::Changed);
  EXPECT_EQ(menu.settings().language, "en");
  // By the pointer, on the row's arrows.
  const frontend::Viewport view(1024, 744);
  const frontend::Rect less = SettingsMenu::less_arrow(menu.layout().rows[menu.marked()]);
  menu.pointer({.type = Type::PointerDown, .pixel = middle(less)}, view);
  EXPECT_EQ(menu.pointer({.type = Type::PointerUp, .pixel = middle(less)}, view), Outcome::Changed);
  EXPECT_EQ(menu.settings().language, "ru");

  SettingsMenu one;
  // One language leaves nothing to choose and this window has no full-screen switch, so both rows
  // are left out altogether.
  one.open({.language = "ru"}, {{"ru", "Русский"}}, {.fullscreen = false});
  for (const auto& row : one.rows()) {
    EXPECT_NE(row.item, SettingsMenu::Item::Language);
    EXPECT_NE(row.item, SettingsMenu::Item::FullScreen);
  }
}

// The volumes step by tens within 0..100 by keys and by the row's arrows; a
// level off the steps (a file written by hand) lands on one; a backend with
// no sound has no rows for it.
TEST(SettingsMenu, TheVolumesStepByTensWithinTheirBoundsAndTheSoundRowSwitches) {
  SettingsMenu menu = opened({.language = "ru", .sound = {.music = 35, .effects = 100}});
  const int music = row_of(menu, SettingsMenu::Item::Music), effects = row_of(menu, SettingsMenu::Item::Effects);
  while (menu.marked() != music) menu.act(MenuAction::Down);
  // From 35 the step goes to the next multiple of ten, 40, and not to 45; the two steps left then
  // give 30 and 20.
  EXPECT_EQ(menu.act(MenuAction::Right), Outcome::Changed);
  EXPECT_EQ(menu.settings().sound.music, 40);
  EXPECT_EQ(menu.act(MenuAction::Left), Outcome::Changed);
  EXPECT_EQ(menu.act(MenuAction::Left), Outcome::Changed);
  EXPECT_EQ(menu.settings().sound.music, 20);
  EXPECT_EQ(menu.act(MenuAction::Choose), Outcome::None) << "Enter on a level changes nothing";
  const frontend::Viewport view(1024, 744);
  const auto click = [&](const frontend::Rect& r) {
    menu.pointer({.type = Type::PointerDown, .pixel = middle(r)}, view);
    return menu.pointer({.type = Type::PointerUp, .pixel = middle(r)}, view);
  };
  const frontend::Rect more = SettingsMenu::more_arrow(menu.layout().rows[effects]);
  EXPECT_EQ(click(more), Outcome::None) << "100 % is the loudest";
  // The click marks the row even though the level was already at its bound and did not change.
  EXPECT_EQ(menu.marked(), effects);
  const frontend::Rect less = SettingsMenu::less_arrow(menu.layout().rows[effects]);
  EXPECT_EQ(click(less), Outcome::Changed);
  EXPECT_EQ(menu.settings().sound.effects, 90);
  // From 90 nine clicks reach 0, and the last three must leave it there and not go below. The
  // rectangle can be reused because a changed level does not move the row.
  for (int i = 0; i < 12; ++i) click(less);
  EXPECT_EQ(menu.settings().sound.effects, 0);
  EXPECT_EQ(click(menu.layout().rows[row_of(menu, SettingsMenu::Item::Sound)]), Outcome::Changed);
  EXPECT_TRUE(menu.settings().sound.muted);
  // The click left the mark on the Sound row, where Left turns the switch over just as choosing
  // does.
  EXPECT_EQ(menu.act(MenuAction::Left), Outcome::Changed);
  EXPECT_FALSE(menu.settings().sound.muted);
  EXPECT_EQ(menu.settings().sound.music, 20) << "the mute leaves the levels as they were";

  SettingsMenu silent;
  silent.open({.language = "ru"}, kLanguages, {.fullscreen = true, .sound = false});
  for (const auto& row : silent.rows()) {
    EXPECT_NE(row.item, SettingsMenu::Item::Music);
    EXPECT_NE(row.item, SettingsMenu::Item::Sound);
  }
}

TEST(SettingsMenu, LessMotionTurnsOnAndOffByKeysPadAndPointerUnlessTheCommandLineFixesIt) {
  const frontend::Viewport view(1024, 744);
  // Goes up from the first row and so round the end of the list. The menu is a parameter because
  // the test drives two of them.
  const auto to_row = [](SettingsMenu& menu) {
    while (menu.rows()[menu.marked()].item != SettingsMenu::Item::ReducedMotion) menu.act(MenuAction::Up);
  };
  const auto click = [&](SettingsMenu& menu) {
    const frontend::Point at = middle(menu.layout().rows[row_of(menu, SettingsMenu::Item::ReducedMotion)]);
    menu.pointer({.type = Type::PointerDown, .pixel = at}, view);
    return menu.pointer({.type = Type::PointerUp, .pixel = at}, view);
  };
  SettingsMenu menu = opened();
  to_row(menu);
  EXPECT_EQ(menu.key(keys::kEnter), Outcome::Changed);
  EXPECT_TRUE(menu.settings().reduced_motion);
  EXPECT_EQ(menu.act(MenuAction::Left), Outcome::Changed);
  EXPECT_FALSE(menu.settings().reduced_motion);
  EXPECT_EQ(click(menu), Outcome::Changed);
  EXPECT_TRUE(menu.settings().reduced_motion);

  // A forced value is shown but locked: choosing, stepping and clicking all report None, so no
  // change is passed on to be kept.
  SettingsMenu fixed = opened({.language = "ru", .reduced_motion = true, .reduced_motion_forced = true});
  to_row(fixed);
  EXPECT_EQ(fixed.act(MenuAction::Choose), Outcome::None);
  EXPECT_EQ(fixed.act(MenuAction::Right), Outcome::None);
  EXPECT_EQ(click(fixed), Outcome::None);
  EXPECT_TRUE(fixed.settings().reduced_motion) << "the command line's wish stays";
}

// ---- The menu in the loop ----

// Every action the loop lets through to the game, as a recording would have it.
struct Actions final : frontend::InputLog {
  std::vector<std::string> seen;
  void input(std::int64_t at, const frontend::Action& a) override {
    // Written as kind:key@time, so the up arrow pressed at 100 ms of the game reads "1:38@100".
    seen.push_back(std::to_string(static_cast<int>(a.kind)) + ":" + std::to_string(a.key) + "@" + std::to_string(at));
  }
  // Hints and stalls are dropped, so the size of seen counts actions alone.
  void hint(std::int64_t, frontend::Point, const std::string&) override {}
  void stalled(std::int64_t, std::int64_t) override {}
};

// Screen S shows with a button; its keys and clicks are logged with the game's time, the settings' changes kept.
struct Stage {
  // The order of these members matters: the platform and the loop are built on the backend and the
  // clock, which must exist first and outlive them.
  FakeBackend backend;
  ui::VirtualClock clock;
  ui::Platform platform{clock, nullptr};
  frontend::GameLoop loop{backend, platform, clock};
  Actions actions;
  std::vector<std::string> log;
  std::vector<frontend::PlayerSettings> told;
  ui::Screen* shown = nullptr;

  // The callbacks below hold this, so a Stage has to stay where it was built and not be copied or
  // moved.
  Stage() {
    // Under the menu's title bar.
    const ui::Row rows[] = {ui::button("Button1", 300, 250, 200, 30, "go")};
    shown = &platform.create_screen({.name = "S"}, rows);
    shown->on_key = [this](int key) { note("key" + std::to_string(key)); };
    shown->at("Button1").on_event = [this] { note("click"); };
    platform.show(*shown);
    platform.set_modal_host(&loop);
    loop.set_input_log(&actions);
    // The loop starts from default settings, and each change it reports is appended to told, so a
    // test can count changes as well as read the last one.
    loop.use_settings({}, [this](const frontend::PlayerSettings& s) { told.push_back(s); });
  }
  void note(const std::string& what) { log.push_back(what + "@" + std::to_string(clock.now_ms())); }
  // Stands for a menu request from a pad or the page's button, which reaches the loop as its own
  // event and not as a key.
  void menu_at(std::int64_t ms, MenuAction a) { backend.at(ms, {.type = Type::Menu, .menu = a}); }
};

TEST(MenuInTheLoop, WhileItIsOpenNoKeyOrClickReachesTheGameItsRecordOrItsClock) {
  Stage s;
  // The first repeat would be due at 350, with the menu already open, so the hold gives a single
  // press; the release at 600 must still be noticed, or the arrow would walk on after the menu
  // closes.
  s.backend.hold(50, keys::kRight, 550);  // held as the menu opens, let go inside it
  s.backend.key_at(100, keys::kEscape);
  s.backend.key_at(200, letter('D'));
  s.backend.key_at(250, keys::kUp);
  s.backend.click_at(300, {400, 265});  // on the button, under the menu's title
  s.backend.key_at(400, keys::kPause);
  s.backend.key_at(1000, keys::kEscape);  // the first row is Continue: Esc backs out of the menu
  s.backend.key_at(1100, keys::kRight);
  s.backend.close_at(1500);
  s.loop.run();
  // The menu is open from 100 to 1000 on the backend's clock, so the press at 1100 comes at 1100 -
  // 900 = 200 of the game's time.
  EXPECT_EQ(s.log, (std::vector<std::string>{"key39@50", "key39@200"}));
  EXPECT_EQ(s.actions.seen.size(), 3u) << "the arrow before, the arrow after, and the close";
  EXPECT_FALSE(s.loop.menu_open());
  EXPECT_FALSE(s.loop.paused());
  EXPECT_EQ(s.clock.now_ms(), 600) << "900 ms of the menu were not played";
}

TEST(MenuInTheLoop, AKeyBoundToWalkingReachesTheScreenAndTheRecordAsItsArrowAndRepeatsAsIt) {
  Stage s;
  // Held from 100 to 580: the press, a first repeat 300 ms later at 400, then one each 50 ms up to
  // 550. The next would be at 600, after the release.
  s.backend.hold(100, letter('W'), 480);
  s.backend.close_at(2000);
  s.loop.run();
  const std::vector<std::string> presses = {"key38@100", "key38@400", "key38@450", "key38@500", "key38@550"};
  EXPECT_EQ(s.log, presses);
  ASSERT_EQ(s.actions.seen.size(), 6u);
  // The record holds 38, the up arrow, and not W's code, so it plays back the same whatever keys
  // the player has bound.
  EXPECT_EQ(s.actions.seen.front(), "1:38@100");
}

TEST(MenuInTheLoop, AKeyBoundInTheMenuWalksOnceItClosesAndTheChangeIsTold) {
  Stage s;
  s.menu_at(100, MenuAction::Toggle);
  // Continue, Guide, Keys, Less motion, Quit: the keys' page is three rows up.
  s.menu_at(110, MenuAction::Up), s.menu_at(115, MenuAction::Up), s.menu_at(120, MenuAction::Up);
  s.menu_at(130, MenuAction::Choose);
  s.menu_at(140, MenuAction::Choose);  // Up's first key
  s.backend.key_at(150, letter('I'));
  // Toggle shuts the menu from the keys' page in one step, where Back would take two.
  s.menu_at(160, MenuAction::Toggle);
  s.backend.key_at(200, letter('I'));
  s.backend.key_at(210, keys::kUp);  // taken away from its direction
  s.backend.close_at(500);
  s.loop.run();
  ASSERT_EQ(s.told.size(), 1u);
  EXPECT_EQ(s.told.back().keys.key({Direction::Up, 0}), letter('I'));
  EXPECT_EQ(s.loop.settings(), s.told.back());
  EXPECT_EQ(s.log, (std::vector<std::string>{"key38@140"}));
}

TEST(MenuInTheLoop, QuitEndsTheGameAsTheCloseControlDoesAndTheRecordSaysSo) {
  Stage s;
  s.menu_at(100, MenuAction::Toggle);
  s.menu_at(110, MenuAction::Up);  // round to the last row
  s.menu_at(120, MenuAction::Choose);
  s.backend.close_at(5000);  // never reached
  s.loop.run();
  EXPECT_TRUE(s.platform.quit_requested());
  ASSERT_EQ(s.actions.seen.size(), 1u);
  // The close is stamped 100, when the menu opened and the game's clock stopped, although Quit was
  // chosen at 120. Its key is 0.
  EXPECT_EQ(s.actions.seen.front(), std::to_string(static_cast<int>(frontend::Action::Kind::Close)) + ":0@100");
  // The backend's clock starts at 10,000, so this shows the loop ended before the scripted close
  // at 5000 came due.
  EXPECT_LT(s.backend.now, 10'000 + 5000);
}

// Esc goes to the message box first: had it opened the menu at 200, the box would still be there
// and the press at 300 could not reach the screen.
TEST(MenuInTheLoop, EscAnswersAnOpenMessageBoxWhileThePagesButtonStillOpensTheMenu) {
  Stage s;
  // The note is written before message(), because that call returns after the box has been
  // answered and the log would otherwise carry a later time.
  s.shown->on_key = [&s](int key) {
    s.note("key" + std::to_string(key));
    s.platform.message("you are win");
  };
  s.backend.key_at(100, keys::kRight);
  s.backend.key_at(200, keys::kEscape);
  s.backend.key_at(300, keys::kRight);
  s.menu_at(400, MenuAction::Toggle);
  s.backend.close_at(600);
  s.loop.run();
  // The second press is stamped 300, its full time, so a message box lets the game's clock run on
  // where the menu stops it.
  EXPECT_EQ(s.log, (std::vector<std::string>{"key39@100", "key39@300"}));
  EXPECT_TRUE(s.loop.menu_open()) << "over the second box";
}

TEST(MenuInTheLoop, FullScreenSwitchesFromTheMenuOrF11AndIsToldEitherWay) {
  Stage s;
  // Giving the backend a full-screen state is what adds the Full screen row; without it, as in the
  // test of the guide's card, the same single step down lands on Guide.
  s.backend.full = false;
  s.menu_at(100, MenuAction::Toggle);
  // Continue, Full screen: one row down.
  s.menu_at(110, MenuAction::Down), s.menu_at(120, MenuAction::Choose);
  s.menu_at(130, MenuAction::Toggle);
  s.backend.key_at(1000, keys::kF11);
  s.backend.close_at(2000);
  s.loop.run();
  // One report comes from the menu's row and one from F11 after the menu is shut, so both ways go
  // through the same settings callback.
  ASSERT_EQ(s.told.size(), 2u);
  EXPECT_TRUE(s.told[0].fullscreen);
  EXPECT_FALSE(s.told[1].fullscreen);
  EXPECT_EQ(s.backend.full, false);
}

TEST(MenuInTheLoop, ALanguageWhoseTextsCannotBeHadIsNeitherSpokenNorKept) {
  Stage s;  // its platform has no catalogue of English
  // The languages are offered through a function, and two of them are enough to put the Language
  // row below Continue, where the next steps expect it.
  s.loop.offer_languages([] { return kLanguages; });
  s.menu_at(100, MenuAction::Toggle);
  s.menu_at(110, MenuAction::Down), s.menu_at(120, MenuAction::Right);
  s.backend.close_at(400);
  s.loop.run();
  EXPECT_EQ(s.platform.texts().language(), "ru");
  // A failed switch is undone before anyone is told, so a language that cannot be spoken does not
  // get into the kept settings.
  EXPECT_TRUE(s.told.empty());
  EXPECT_EQ(s.loop.settings().language, "ru");
  // The menu shows the language spoken, not the one asked for.
  const auto shows_english = [](const frontend::DrawList& frame) {
    return std::any_of(frame.commands.begin(), frame.commands.end(),
                       [](const frontend::DrawCommand& c) { return c.text == "English"; });
  };
  // Guards the back() below, which must not be called on an empty list.
  ASSERT_FALSE(s.backend.presents.empty());
  EXPECT_FALSE(shows_english(s.backend.presents.back().frame));
}

TEST(MenuInTheLoop, TheCardShownFromTheMenuGoesOverItAndClosingItLeavesTheMenu) {
  Stage s;
  s.menu_at(100, MenuAction::Toggle);
  // Continue, Guide: one row down.
  s.menu_at(110, MenuAction::Down), s.menu_at(120, MenuAction::Choose);
  s.backend.key_at(200, keys::kRight);  // closes the card, and only it
  s.backend.close_at(400);
  s.loop.run();
  // The key at 200 is used up by the card: the menu beneath does not act on it, and the empty log
  // shows that the screen did not hear it either.
  EXPECT_FALSE(s.loop.guide_showing());
  EXPECT_TRUE(s.loop.menu_open());
  EXPECT_TRUE(s.log.empty());
}

}  // namespace
}  // namespace loop_test
