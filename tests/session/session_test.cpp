// One session of the game: played through the loop and recorded, then replayed in another session to the same game.
#include <stdlib.h>

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>

#include <algorithm>
#include <cstdio>
#include <optional>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "frontend/feedback_texts.h"
#include "commands/check.h"
#include "commands/line_reader.h"
#include "frontend/session/kept_settings.h"
#include "frontend/session/record_file.h"
#include "frontend/session/session.h"
#include "frontend/viewport.h"
#include "i18n/builtin.h"
#include "tests/loop/fake_backend.h"
#include "ui/keys.h"
#include "values/game_values.h"

namespace {

using loop_test::FakeBackend;

// Flattens the game into path and text pairs, in the order for_each visits them, keeping just the
// values whose property is marked saved. Two games compare equal when these lists match, so a
// difference in an unsaved value goes unnoticed here.
std::vector<std::pair<std::string, std::string>> saved(Game& game) {
  std::vector<std::pair<std::string, std::string>> values;
  values::for_each(game, [&values](const values::Value& v) {
    if (v.property().saved) values.emplace_back(v.path(), v.text());
  });
  return values;
}

// The splash, a human by the pointer, the hub, the right merchant's shop,
// then a walk into the scorpions' arena while they chase, and the close.
void play_a_short_game(FakeBackend& b, const Game& game) {
  // The button's place is read from the game while the script is being queued, so the session has
  // to exist before this is called and play must come after it.
  const ui::Component& human = game.Form2.screen->at("RadioButton1");
  b.key_at(300, ui::keys::kEnter);
  b.click_at(700, {human.left + 5, human.top + 5});
  b.key_at(900, ui::keys::kEnter);
  std::int64_t t = 1200;
  b.key_at(t, ui::keys::kDown);
  // The steps fall at 1240, 1280 and so on up to 2200, and t keeps the last of them. The close is
  // therefore at 4700, which leaves the scorpions 2.5 seconds to chase.
  for (int i = 0; i < 25; ++i) b.key_at(t += 40, ui::keys::kLeft);
  b.close_at(t + 2500);
}

TEST(Session, AGameRecordedInOneSessionReplaysInAnotherToTheSameState) {
  std::ostringstream record;
  session::Session played;
  FakeBackend b;
  play_a_short_game(b, played.game());
  // Recording is attached before play, so the record starts with the game's first moment; its text
  // is read after play has returned.
  played.record(record);
  played.play(b);
  // Without this check the test could pass on a game that stopped early, since two short sessions
  // would also end equal.
  ASSERT_NE(record.str().find("screen\n#> Form6\n"), std::string::npos) << "the walk reached the scorpions' arena";

  session::Session replayed;
  std::string error;
  ASSERT_TRUE(replayed.replay(record.str(), error)) << error;
  std::vector<std::string> told;
  bool ended = false;
  // Both callbacks capture locals by reference, and these outlive the play call that runs them. A
  // fault would be told through the first one, a finished replay through the second.
  replayed.watch_replay({.first_fault = [&](const std::string& f) { told.push_back(f); }, .ended = [&] { ended = true; }});
  FakeBackend quiet;  // no player: the record's own close ends the game
  replayed.play(quiet);
  // GoogleTest evaluates the streamed message when the check fails, so front() is not called on an
  // empty list.
  EXPECT_TRUE(replayed.replay_faults().empty()) << replayed.replay_faults().front();
  EXPECT_TRUE(told.empty());
  EXPECT_TRUE(ended);
  EXPECT_EQ(saved(replayed.game()), saved(played.game()));
}

TEST(Session, ATapBesideWhatItMeantAndAGamepadsClickAreRecordedWhereTheyLandedAndReplayEqual) {
  using frontend::InputEvent;
  using Type = InputEvent::Type;
  std::ostringstream record;
  session::Session played;
  FakeBackend b;
  b.size = {563, 409};  // a phone's picture, smaller than the game's own
  // Built from the same size as the backend's picture. The finger's pixel is worked out with this
  // view, so another size would put the tap somewhere else in the game.
  const frontend::Viewport view(b.size.x, b.size.y);
  const int reach = view.length_px(48);  // about 7 mm of that phone
  // A finger 10 logical points right of the human's radio button: 6 CSS pixels there.
  const ui::Component& human = played.game().Form2.screen->at("RadioButton1");
  // The point is 10 past the button's right edge, so the button does not contain it. The tap can
  // reach the button just through the reach sent with the event.
  const frontend::Point finger{view.x_px(human.left + human.width + 10), view.y_px(human.top + 8)};
  b.key_at(300, ui::keys::kEnter);
  b.at(700, {.type = Type::PointerDown, .pixel = finger, .touch = true, .reach = reach});
  b.at(760, {.type = Type::PointerUp, .pixel = finger, .touch = true, .reach = reach});
  b.key_at(900, ui::keys::kEnter);
  // On the hub the right stick takes the cursor from where the finger left it to the first merchant,
  // at full travel 0.9 logical points a millisecond, and A opens his shop.
  const frontend::Point from = view.to_logical(finger.x, finger.y);
  // At 0.9 points a millisecond a distance d takes d * 10 / 9 ms: a finger at x 449 is 360 from
  // the target at 89 and needs 400 ms. The division drops fractions, which costs less than one
  // point. left_ms is used without a sign check, so the finger must lie right of x 89.
  const std::int64_t left_ms = (from.x - 89) * 10 / 9, up_ms = (from.y - 73) * 10 / 9;
  b.at(1000, {.type = Type::PadAxis, .axis = frontend::PadAxis::RightX, .value = -1000});
  b.at(1000 + left_ms, {.type = Type::PadAxis, .axis = frontend::PadAxis::RightX, .value = 0});
  // Here the direction depends on the sign. With the finger at y 163, up_ms is 100 and the stick
  // is pushed up (-1000) for 100 ms; at y 28 it is -50 and the stick is pushed down for 50 ms.
  b.at(1500, {.type = Type::PadAxis, .axis = frontend::PadAxis::RightY, .value = up_ms > 0 ? -1000 : 1000});
  b.at(1500 + std::abs(up_ms), {.type = Type::PadAxis, .axis = frontend::PadAxis::RightY, .value = 0});
  b.at(2000, {.type = Type::PadDown, .button = frontend::PadButton::A});
  b.at(2050, {.type = Type::PadUp, .button = frontend::PadButton::A});
  b.close_at(2500);
  played.record(record);
  played.play(b);
  // human refers to the component inside the played game, so after play it shows the final state.
  // Both conditions are asserted first, because the click points below mean little if an input
  // missed its target.
  ASSERT_TRUE(human.checked) << "the tap reached the radio button";
  ASSERT_TRUE(played.game().Form3.screen->at("Image20").visible) << "A opened the shop";
  // The clicks: the splash's button by Enter, the tap, the selection's button by Enter, the pad's.
  const std::string text = record.str();
  std::vector<frontend::Point> clicks;
  // The leading newline in the pattern makes sure that click is the first word of its line.
  // Searching again from at + 1 steps past the match just found.
  for (std::size_t at = text.find("\nclick "); at != std::string::npos; at = text.find("\nclick ", at + 1)) {
    frontend::Point p;
    // A click recorded by a component's name instead of two numbers would convert nothing and stop
    // the test here.
    ASSERT_EQ(std::sscanf(text.c_str() + at, "\nclick %d %d", &p.x, &p.y), 2);
    clicks.push_back(p);
  }
  // This has to be an ASSERT: the checks below index clicks 1 and 3.
  ASSERT_EQ(clicks.size(), 4u) << text;
  EXPECT_TRUE(human.contains(clicks[1].x, clicks[1].y))
      << "the record holds the point inside the button, not the finger's: " << clicks[1].x << " " << clicks[1].y;
  EXPECT_TRUE(played.game().Form3.screen->at("Image7").contains(clicks[3].x, clicks[3].y))
      << "the pad's click where its cursor stood";

  session::Session replayed;
  std::string error;
  ASSERT_TRUE(replayed.replay(text, error)) << error;
  // This backend has no touch or pad events and keeps its default size, not the phone's. The
  // replay can match just because the record holds game points and not pixels of one picture.
  FakeBackend quiet;
  replayed.play(quiet);
  EXPECT_TRUE(replayed.replay_faults().empty()) << replayed.replay_faults().front();
  EXPECT_EQ(saved(replayed.game()), saved(played.game()));
}

TEST(Session, AReplayThatGoesAnotherWayIsToldAtItsFirstDifference) {
  std::ostringstream record;
  {
    // The inner scope ends the first session before the replay begins; the record stream stands
    // outside it and survives.
    session::Session played;
    FakeBackend b;
    play_a_short_game(b, played.game());
    played.record(record);
    played.play(b);
  }
  std::string text = record.str();
  const std::size_t at = text.find("#> Form6");
  ASSERT_NE(at, std::string::npos);
  // Both strings are 8 characters long, so the replacement moves nothing and the offset stays
  // valid for the line count below.
  text.replace(at, 8, "#> Form9");
  const int line = static_cast<int>(std::count(text.begin(), text.begin() + static_cast<std::ptrdiff_t>(at), '\n')) + 1;

  session::Session replayed;
  std::string error;
  // The altered record is still accepted, because its form is valid. Answers are compared while
  // the game plays, not when the record is handed over.
  ASSERT_TRUE(replayed.replay(text, error)) << error;
  std::vector<std::string> told;
  replayed.watch_replay({.first_fault = [&](const std::string& f) { told.push_back(f); }, .ended = nullptr});
  FakeBackend quiet;
  replayed.play(quiet);
  const std::string fault = "line " + std::to_string(line - 1) + ": the game answers \"Form6\" where the record says \"Form9\"";
  // Comparing the whole list also proves that the callback ran exactly once, whatever number of
  // faults the session itself gathered.
  ASSERT_EQ(told, std::vector<std::string>{fault});
  EXPECT_EQ(replayed.replay_faults().front(), fault);
}

TEST(Session, ARecordThatCannotBePlayedIsRefusedBeforeTheGameStarts) {
  struct Case {
    const char* record;
    const char* error;
  };
  const Case cases[] = {
      {"jump 3\n", "line 1: unknown command \"jump\""},
      {"# a comment\n#> Form1\n", "line 2: an answer before any command"},
      {"screen\nwait 3600001\n", "line 2: not a wait of 0 to 3600000 ms"},
      {"wait -1\n", "line 1: not a wait of 0 to 3600000 ms"},
      {"wait 10 20\n", "line 1: not a wait of 0 to 3600000 ms"},
  };
  for (const Case& c : cases) {
    // Each case gets a fresh session, so a refused record can leave nothing behind for the next
    // one.
    session::Session s;
    std::string error;
    EXPECT_FALSE(s.replay(c.record, error)) << c.record;
    EXPECT_EQ(error, c.error);
  }
}

TEST(Session, ARecordReadAsItPlaysStopsWhereALineIsRefused) {
  const std::string record = "wait 300\nclick Button1\nwait 100\nscreen\n#> Form2\njump\nclose\n";
  session::Session s;
  std::string error;
  // Only the first command is read before the game starts: the bad line is met where it comes.
  ASSERT_TRUE(s.replay(std::make_unique<commands::TextBytes>(record), error)) << error;
  FakeBackend quiet;
  s.play(quiet);
  EXPECT_EQ(s.replay_faults(), std::vector<std::string>{"line 6: unknown command \"jump\""});
  EXPECT_TRUE(s.game().ui.quit_requested()) << "the game ended at the refused line";
}

// The fake backend, with something done once when real time reaches a moment.
class At final : public frontend::Backend {
 public:
  // The moment is given on the script's scale and moved to the inner clock by adding 10'000, so
  // 1100 becomes 11100. The inner backend is held by reference and must outlive this one.
  At(FakeBackend& inner, std::int64_t ms, std::function<void()> then) : inner_(inner), at_(10'000 + ms), then_(std::move(then)) {}
  std::int64_t now_ms() override { return inner_.now_ms(); }
  std::optional<frontend::InputEvent> next_event() override {
    // Runs before the next event is taken, so the callback sees the game between two inputs.
    // std::exchange empties then_ before the call, so it cannot run a second time, not even from
    // within itself.
    if (then_ && inner_.now >= at_) std::exchange(then_, nullptr)();
    return inner_.next_event();
  }
  void sleep_until(std::int64_t until) override {
    // Shortens a sleep that would pass the awaited moment; a negative until sets no end. With the
    // moment at 11100, a sleep until 12000 or -1 ends at 11100, while one until 11050 is left
    // alone. Once the callback has run, sleeps pass through unchanged.
    inner_.sleep_until(then_ && (until < 0 || until > at_) ? at_ : until);
  }
  std::optional<frontend::Point> output_size() override { return inner_.output_size(); }
  int refresh_ms() const override { return inner_.refresh_ms(); }
  bool keeps_pixels() const override { return inner_.keeps_pixels(); }
  void present(const frontend::DrawList& frame, std::span<const frontend::Rect> changed) override {
    inner_.present(frame, changed);
  }
  void set_title(std::string_view t) override { inner_.set_title(t); }
  void set_hand_cursor(bool h) override { inner_.set_hand_cursor(h); }
  void toggle_fullscreen() override {}
  frontend::Point measure(std::string_view text, const frontend::Face& face, int size_px) override {
    return inner_.measure(text, face, size_px);
  }

 private:
  FakeBackend& inner_;
  std::int64_t at_;
  std::function<void()> then_;
};

// Reads in binary so the text is compared byte for byte. A file that cannot be opened gives an
// empty string, not an error.
std::string contents(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Runs the check command on a record held in memory and returns its status, which the callers
// expect to be 0. errors is overwritten on each call; the normal output is dropped.
int check(const std::string& record, std::string& errors) {
  commands::TextBytes bytes(record);
  std::ostringstream out, err;
  const int status = commands::check(bytes, out, err);
  errors = err.str();
  return status;
}

TEST(Session, ARecordKeptMidGameIsWholeInItsFileAndTheGameRecordsOn) {
  // mkdtemp writes the chosen name over the six X characters, so this must be a writable array and
  // not a pointer to a literal.
  char folder[] = "/tmp/orbovarn-session-XXXXXX";
  ASSERT_NE(::mkdtemp(folder), nullptr);
  const std::string path = std::string(folder) + "/game.rec";
  // The temporary stream is closed at the end of this statement, so the old text is on disk before
  // the record file begins.
  std::ofstream(path) << "precious\n";
  std::string error, kept_then, checked;
  // Declared before the session that writes into it, so it is destroyed after that session.
  std::unique_ptr<session::RecordFile> file = session::RecordFile::begin(path, error);
  ASSERT_TRUE(file) << error;
  session::Session s;
  s.record(*file);
  FakeBackend b;
  play_a_short_game(b, s.game());
  bool kept = false;
  std::string before_keep;
  // On the hub, as an autosave would: the file is the record so far, checked to that moment.
  At autosave(b, 1100, [&] {
    before_keep = contents(path);
    kept = s.keep_record();
    kept_then = contents(path);
  });
  s.play(autosave);
  ASSERT_TRUE(file->finish(error)) << error;

  // Beginning a record leaves the file already there untouched; it still held its old text just
  // before the first keep.
  EXPECT_EQ(before_keep, "precious\n");
  ASSERT_TRUE(kept);
  const std::size_t ending = kept_then.find("# how the game was left\n");
  ASSERT_NE(ending, std::string::npos) << kept_then;
  // The search starts at the ending, so an answer of Form3 from earlier in the record could not
  // satisfy it.
  EXPECT_NE(kept_then.find("\nscreen\n#> Form3\n", ending), std::string::npos) << kept_then;
  EXPECT_EQ(check(kept_then, checked), 0) << checked;
  const std::string whole = contents(path);
  EXPECT_NE(whole.find("screen\n#> Form6\n"), std::string::npos) << "the game went on being recorded";
  EXPECT_EQ(whole.find("#> Form3\n"), std::string::npos) << "the kept ending is not part of the whole record";
  EXPECT_EQ(check(whole, checked), 0) << checked;
  std::filesystem::remove_all(folder);
}

TEST(Session, AGameInAnotherLanguageIsRecordedInItAndReplaysInIt) {
  std::ostringstream record;
  session::Session played({.language = "en"}, i18n::builtin_catalogues());
  EXPECT_EQ(played.game().Form1.screen->at("Button1").caption, "continue");
  FakeBackend b;
  play_a_short_game(b, played.game());
  played.record(record);
  played.play(b);
  const std::string text = record.str();
  ASSERT_NE(text.find("\nlang en\nwait "), std::string::npos) << text.substr(0, 300);
  EXPECT_LT(text.find("lang en"), text.find("key "));

  // No language is asked for here, so the English checked at the end can come just from the
  // record's lang line.
  session::Session replayed({}, i18n::builtin_catalogues());
  std::string error;
  ASSERT_TRUE(replayed.replay(text, error)) << error;
  FakeBackend quiet;
  replayed.play(quiet);
  EXPECT_TRUE(replayed.replay_faults().empty()) << replayed.replay_faults().front();
  EXPECT_EQ(replayed.game().ui.texts().language(), "en");
  EXPECT_EQ(saved(replayed.game()), saved(played.game()));
}

TEST(Session, TheCardShowsAtAFirstStartAndNotWhileAReplayPlays) {
  session::Session first;
  int read = 0;
  // Adds 1 each time settings are handed over with the guide marked read. The expected total of 1
  // means that this happened exactly once.
  first.keep_settings({}, [&read](const settings::Settings& kept) { read += kept.guide_read(); });
  FakeBackend b;
  b.key_at(300, ui::keys::kEnter);  // closes the card, and presses nothing
  b.key_at(600, ui::keys::kEnter);  // the splash's button
  b.close_at(900);
  first.play(b);
  EXPECT_EQ(read, 1);
  EXPECT_TRUE(first.game().Form2.screen->visible) << "one Enter reached the splash";

  std::ostringstream record;
  session::Session played;
  FakeBackend p;
  play_a_short_game(p, played.game());
  played.record(record);
  played.play(p);
  session::Session replayed;
  // The same empty settings made the card appear above. Here it would take the first recorded
  // input for itself, and the replay would go another way.
  replayed.keep_settings({}, [](const settings::Settings&) {});
  std::string error;
  ASSERT_TRUE(replayed.replay(record.str(), error)) << error;
  FakeBackend quiet;
  replayed.play(quiet);
  EXPECT_TRUE(replayed.replay_faults().empty()) << replayed.replay_faults().front();
  EXPECT_EQ(saved(replayed.game()), saved(played.game()));
}

namespace kept {

using settings::Settings;
// Letter codes follow one another: A is 65, so L, 11 further, is 76, the number looked for in the
// records below.
constexpr int kL = ui::keys::kA + ('L' - 'A');

// The splash and the hero selection by Enter and the pointer, from `t`: the hub shows by t + 600.
void to_the_hub(FakeBackend& b, const Game& game, std::int64_t t) {
  const ui::Component& human = game.Form2.screen->at("RadioButton1");
  // In a session that keeps settings the guide must already be marked read, or this Enter would
  // close the card instead of pressing the splash's button.
  b.key_at(t, ui::keys::kEnter);
  b.click_at(t + 200, {human.left + 5, human.top + 5});
  b.key_at(t + 400, ui::keys::kEnter);
}

// Five steps on the hub with `vk`, then the close.
std::string walk_with(int vk, Settings& kept) {
  std::ostringstream record;
  session::Session s;
  s.keep_settings(kept, [&kept](const Settings& now) { kept = now; });
  FakeBackend b;
  to_the_hub(b, s.game(), 100);
  // The steps come at 1000 to 1160, after the hub has shown at 700 by the latest.
  for (int i = 0; i < 5; ++i) b.key_at(1000 + 40 * i, vk);
  b.close_at(2000);
  s.record(record);
  s.play(b);
  return record.str();
}

TEST(KeptSettings, KeysBoundInTheMenuAreKeptAndTheNextGameWalksByThemRecordedAsArrows) {
  Settings kept;
  kept.set_guide_read(true);
  {
    session::Session first;
    first.keep_settings(kept, [&kept](const Settings& now) { kept = now; });
    FakeBackend b;
    // Continue, How to play, Keys, Less motion, Quit: Keys is three rows up; on its page Right is the fourth row.
    const int keys[] = {ui::keys::kEscape, ui::keys::kUp,     ui::keys::kUp,    ui::keys::kUp,
                        ui::keys::kEnter,  ui::keys::kDown,   ui::keys::kDown,  ui::keys::kDown,
                        ui::keys::kRight,  ui::keys::kEnter,  kL,               ui::keys::kEscape,
                        ui::keys::kEscape};
    std::int64_t t = 100;
    for (const int vk : keys) b.key_at(t += 50, vk);
    b.close_at(t + 100);
    first.play(b);
    EXPECT_TRUE(first.game().Form1.screen->visible) << "no key reached the splash";
  }
  // The arrow in the first place stays and L takes the second; the next check shows that another
  // direction keeps its pair.
  EXPECT_EQ(kept.walk_keys("right"), (Settings::WalkKeys{ui::keys::kRight, kL}));
  EXPECT_EQ(kept.walk_keys("up"), (Settings::WalkKeys{ui::keys::kUp, ui::keys::kA + ('W' - 'A')}));
  EXPECT_EQ(kept.language(), "") << "the language the game spoke was not the player's choice";

  // The next game: L walks as the right arrow does, and its record says the arrow.
  Settings by_arrow = kept;
  const std::string with_l = walk_with(kL, kept), with_arrow = walk_with(ui::keys::kRight, by_arrow);
  // Both runs use the same times, so the records can be equal as whole texts once L is written
  // down as the arrow.
  EXPECT_EQ(with_l, with_arrow);
  EXPECT_NE(with_l.find("key 39\n"), std::string::npos);
  EXPECT_EQ(with_l.find("key 76"), std::string::npos);
  // D walks no more: it is a key like any other to the hub.
  Settings by_d = kept;
  const std::string with_d = walk_with(ui::keys::kA + ('D' - 'A'), by_d);
  EXPECT_NE(with_d.find("key 68\n"), std::string::npos);
  EXPECT_NE(with_d.find("get Form3.Image1.Left\n#> 424\n"), std::string::npos) << "the hero stands where the hub put it";
  // The run with D has shown that the line with 424 is written when the hero has not moved, so its
  // absence here means that L did move him.
  EXPECT_EQ(with_l.find("get Form3.Image1.Left\n#> 424\n"), std::string::npos);
}

TEST(KeptSettings, ALanguageChosenInTheMenuIsSpokenAtOnceKeptAndRecorded) {
  Settings kept;
  kept.set_guide_read(true);
  std::ostringstream record;
  session::Session s({}, i18n::builtin_catalogues());
  s.keep_settings(kept, [&kept](const Settings& now) { kept = now; });
  s.record(record);
  FakeBackend b;
  b.key_at(100, ui::keys::kEscape);
  b.key_at(150, ui::keys::kDown);   // Language
  b.key_at(200, ui::keys::kRight);  // the other one
  b.key_at(300, ui::keys::kEscape);
  b.key_at(400, ui::keys::kEnter);  // the splash's button
  b.close_at(600);
  s.play(b);
  EXPECT_EQ(kept.language(), "en");
  EXPECT_EQ(s.game().Form1.screen->at("Button1").caption, "continue");
  const std::string text = record.str();
  // A missing lang line would also fail this, because find would then return npos, the largest
  // possible value.
  EXPECT_LT(text.find("lang en\n"), text.find("key 13\n")) << text.substr(0, 300);

  // Only what changed is written: a key bound later leaves the language as chosen, and a fresh
  // store is given no language at all.
  frontend::PlayerSettings was = session::player_settings(kept, "en"), now = was;
  now.keys.clear({frontend::Direction::Up, 1});
  Settings fresh;
  // The language is "en" on both sides, so it counts as unchanged and fresh keeps its empty one.
  // Up did change, and its pair is written whole: the arrow, and 0 for the place without a key.
  session::keep_changes(was, now, fresh);
  EXPECT_EQ(fresh.language(), "");
  EXPECT_EQ(fresh.walk_keys("up"), (Settings::WalkKeys{ui::keys::kUp, 0}));
}

TEST(KeptSettings, LessMotionIsForcedByTheCommandLineElseAsKeptElseAsTheSystemWishes) {
  const struct {
    bool forced, system;
    std::optional<bool> kept;
    bool reduced;
  } cases[] = {
      {false, false, std::nullopt, false}, {false, true, std::nullopt, true}, {false, true, false, false},
      {false, false, true, true},          {true, false, false, true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.forced << c.system << c.kept.value_or(2));
    Settings kept;
    // Left unset, the option means that the player has not chosen, which differs from false: in
    // the third row a kept false wins over the system's wish.
    if (c.kept) kept.set_reduced_motion(*c.kept);
    session::Preferences motion;
    motion.reduced_motion = c.forced;
    motion.system_reduced_motion = c.system;
    const frontend::PlayerSettings read = session::player_settings(kept, "ru", motion);
    EXPECT_EQ(read.reduced_motion, c.reduced);
    EXPECT_EQ(read.reduced_motion_forced, c.forced);
    // Turned in the menu it is kept, unless the command line holds it this run.
    frontend::PlayerSettings turned = read;
    turned.reduced_motion = !read.reduced_motion;
    Settings after = kept;
    session::keep_changes(read, turned, after);
    // In the second row the system's wish gives true, the player turns it to false, and false is
    // kept. In the forced row the turn is not written, so the kept value stays as it was before.
    EXPECT_EQ(after.reduced_motion(), c.forced ? kept.reduced_motion() : std::optional<bool>(turned.reduced_motion));
  }
}

TEST(KeptSettings, KeysTheFrontendKeepsAreNeverReadAsWalking) {
  Settings kept;
  kept.set_walk_keys("up", {ui::keys::kEscape, ui::keys::kA + ('P' - 'A')});
  kept.set_walk_keys("left", {ui::keys::kLeft, ui::keys::kA + ('W' - 'A')});
  const frontend::KeyBindings keys = session::player_settings(kept, "ru").keys;
  // Escape and P are both refused and read as 0, no key. W, a default for up elsewhere, is thus
  // free to walk left, as the third check shows.
  EXPECT_EQ(keys.key({frontend::Direction::Up, 0}), 0);
  EXPECT_EQ(keys.key({frontend::Direction::Up, 1}), 0);
  EXPECT_EQ(keys.reported(ui::keys::kA + ('W' - 'A')), ui::keys::kLeft);
  EXPECT_EQ(keys.reported(ui::keys::kDown), ui::keys::kDown) << "a direction not kept keeps its defaults";
}

}  // namespace kept

}  // namespace

// The session draws the feedback over the screens and tells its cues to
// whoever listens; the player's wish for less motion reaches it.
TEST(Session, ASessionShowsAndTellsWhatHappensWithTheMotionThePlayerAskedFor) {
  struct Heard final : frontend::CueListener {
    std::vector<frontend::CueKind> kinds;
    void cue(const frontend::Cue& c) override { kinds.push_back(c.kind); }
  };
  for (const bool reduced : {false, true}) {
    SCOPED_TRACE(reduced ? "reduced motion" : "motion");
    session::Preferences wish;
    wish.reduced_motion = reduced;
    session::Session game(wish);
    Heard heard;
    game.cues().add_listener(&heard);
    FakeBackend b;
    const auto click = [&](std::int64_t ms, std::string_view name) {
      // Aims at the picture's middle. The hub's components are placed below the menu bar, so its
      // height is added to reach the point in the window.
      const ui::Component& c = game.game().Form3.screen->at(name);
      b.click_at(ms, {c.left + c.width / 2, c.top + c.height / 2 + ui::kMenuBarHeight});
    };
    const ui::Component& human = game.game().Form2.screen->at("RadioButton1");
    b.key_at(300, ui::keys::kEnter);
    b.click_at(700, {human.left + 5, human.top + 5});
    b.key_at(900, ui::keys::kEnter);
    // A potion for 300 gold, then the first merchant's item 4 for 15000: refused.
    click(1000, "Image38");
    click(1100, "Image42");
    b.at(1100, {.type = frontend::InputEvent::Type::PointerLeave});
    click(1600, "Image7");
    click(1700, "Image23");
    b.close_at(1800);
    game.play(b);
    // Looks for the cue anywhere in the list; other cues and their order do not matter.
    EXPECT_NE(std::find(heard.kinds.begin(), heard.kinds.end(), frontend::CueKind::PotionDrunk), heard.kinds.end());
    EXPECT_NE(std::find(heard.kinds.begin(), heard.kinds.end(), frontend::CueKind::NotEnoughGold), heard.kinds.end());
    // Returns the place of the first text command whose whole text matches, or nothing if the
    // frame does not draw it.
    const auto text_at = [](const frontend::DrawList& frame, std::string_view text) -> std::optional<frontend::Rect> {
      for (const frontend::DrawCommand& c : frame.commands) {
        if (c.op == frontend::Op::Text && c.text == text) return c.rect;
      }
      return std::nullopt;
    };
    EXPECT_TRUE(text_at(b.presents.back().frame, frontend::texts::kNotEnoughGold));
    // The healing's number rises, or with less motion stands where it came.
    std::vector<frontend::Rect> healing;
    for (const auto& p : b.presents) {
      // 11'500 is 1500 on the script's scale, so frames count until shortly before the next click
      // at 1600.
      if (const auto at = text_at(p.frame, std::string(frontend::texts::kPlus) + "300"); at && p.at < 11'500) {
        healing.push_back(*at);
      }
    }
    ASSERT_FALSE(healing.empty());
    // The first and last places of the number are compared: they must be equal with reduced motion
    // and must differ without it, so one line covers both runs of the loop.
    EXPECT_EQ(healing.front() == healing.back(), reduced);
  }
}
