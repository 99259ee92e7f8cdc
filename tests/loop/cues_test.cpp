// The cues a game gives, played by the simulator's commands: one for each thing a player should see or hear, where it happens.
#include <gtest/gtest.h>

#include <deque>
#include <sstream>
#include <string>
#include <vector>

#include "facts/game_facts.h"
#include "frontend/cues.h"
#include "commands/interpreter.h"

namespace loop_test {
namespace {

using frontend::Cue;
using frontend::CueKind;

struct CueLog final : frontend::CueListener {
  std::vector<Cue> cues;
  void cue(const Cue& c) override { cues.push_back(c); }
};

// The game driven line by line, looked at after each line as a frontend
// looks at it before each frame, in the message box's nested loop too.
struct Played {
  std::deque<std::string> pending;
  std::ostringstream out, err;
  commands::Interpreter sim{out, err, [this](std::string& line) { return next(line); }};
  frontend::GameFacts facts = facts::of(sim.game());
  frontend::CueSource source{sim.game().ui, facts};
  CueLog log;

  Played() { source.add_listener(&log); }

  bool next(std::string& line) {
    source.observe();
    if (pending.empty()) return false;
    line = pending.front();
    pending.pop_front();
    return true;
  }
  // Runs the lines; returns the cues they gave, moves left out.
  std::vector<Cue> play(std::initializer_list<std::string_view> lines) {
    log.cues.clear();
    pending.assign(lines.begin(), lines.end());
    for (std::string line; !sim.finished() && next(line);) sim.execute(line);
    source.observe();
    EXPECT_EQ(err.str(), "") << "a command failed";
    std::vector<Cue> out;
    for (const Cue& c : log.cues) {
      if (c.kind != CueKind::Moved) out.push_back(c);
    }
    return out;
  }
  // The kinds alone.
  static std::vector<CueKind> kinds(const std::vector<Cue>& cues) {
    std::vector<CueKind> k;
    for (const Cue& c : cues) k.push_back(c.kind);
    return k;
  }
  const ui::Component& at(std::string_view screen, std::string_view name) {
    return sim.game().ui.find_screen(screen)->at(name);
  }
  void choose_human() { play({"click Button1", "click RadioButton1", "click Button1"}); }
};

TEST(Cues, ShoppingAtTheHubGivesAChoiceARefusalAPotionAndTheSlotsCues) {
  Played p;
  p.choose_human();
  // Item 1 costs 1000, item 4 15000: the hero has 1000.
  auto cues = p.play({"click Image7", "click Image20"});
  ASSERT_EQ(Played::kinds(cues), std::vector<CueKind>{CueKind::ItemChosen});
  EXPECT_EQ(cues[0].source, &p.at("Form3", "Image20"));
  EXPECT_EQ(cues[0].where, (frontend::Rect{168, 16, 97, 97}));
  cues = p.play({"click Image23"});
  ASSERT_EQ(Played::kinds(cues), std::vector<CueKind>{CueKind::NotEnoughGold});
  EXPECT_EQ(cues[0].source, &p.at("Form3", "Image23"));

  // Chosen again, placed, then the slots cleared for half the price back.
  cues = p.play({"click Image20", "click Button1", "menu N1", "click Image2"});
  cues.erase(cues.begin());
  EXPECT_EQ(Played::kinds(cues),
            (std::vector<CueKind>{CueKind::Click, CueKind::Click, CueKind::GoldChanged, CueKind::ItemPlaced}));
  EXPECT_EQ(cues[2].amount, -1000);
  EXPECT_EQ(cues[2].source, &p.at("Form4", "Panel2"));
  EXPECT_EQ(cues[3].source, &p.at("Form4", "Image2"));
  cues = p.play({"click Button3"});
  ASSERT_EQ(Played::kinds(cues), (std::vector<CueKind>{CueKind::GoldChanged, CueKind::SlotsCleared, CueKind::Click}));
  EXPECT_EQ(cues[0].amount, 500);
  EXPECT_EQ(cues[1].where, (frontend::Rect{432, 56, 433, 601})) << "around the six slots";

  // The potion: drunk for 300 gold while there are 300, then refused.
  p.play({"click Button1", "set Gold 400"});
  cues = p.play({"click Image38", "click Image42"});
  ASSERT_EQ(Played::kinds(cues),
            (std::vector<CueKind>{CueKind::HeroHealed, CueKind::GoldChanged, CueKind::PotionDrunk}));
  EXPECT_EQ(cues[0].amount, 300);
  EXPECT_EQ(cues[0].source, &p.at("Form3", "Panel1"));
  cues = p.play({"click Image42"});
  ASSERT_EQ(Played::kinds(cues), std::vector<CueKind>{CueKind::NotEnoughGold});
  EXPECT_EQ(cues[0].source, &p.at("Form3", "Image42"));
}

TEST(Cues, AFightGivesBlowsBothWaysThenTheFallAndItsGold) {
  Played p;
  p.choose_human();
  auto cues = p.play({"key 39 34"});
  ASSERT_EQ(Played::kinds(cues), std::vector<CueKind>{CueKind::GateTaken});
  EXPECT_EQ(cues[0].screen, p.sim.game().ui.find_screen("Form3"));
  EXPECT_EQ(cues[0].to, p.sim.game().ui.find_screen("Form5"));
  EXPECT_EQ(cues[0].source, &p.at("Form3", "Image1"));

  // The warriors come from where the hero stood on the layout; a second in,
  // two of them touch it, and each fight tick is two blows each way.
  p.play({"wait 1000"});
  cues = p.play({"wait 100"});
  std::vector<const ui::Component*> struck;
  for (const Cue& c : cues) {
    if (c.kind == CueKind::HeroHits) {
      EXPECT_EQ(c.amount, 20);
      struck.push_back(c.source);
    }
  }
  EXPECT_EQ(struck, (std::vector<const ui::Component*>{&p.at("Form5", "Image3"), &p.at("Form5", "Image4")}));
  ASSERT_EQ(cues.back().kind, CueKind::HeroHurt);
  EXPECT_EQ(cues.back().amount, 6);
  EXPECT_EQ(cues.back().source, &p.at("Form5", "Image1"));
  EXPECT_EQ(cues.back().at_ms, p.sim.game().ui.clock().now_ms());

  // 400 hit points each: the twentieth blow beats them, 150 gold apiece.
  cues = p.play({"wait 5000"});
  std::vector<CueKind> ends;
  for (const Cue& c : cues) {
    if (c.kind == CueKind::EnemyFalls || c.kind == CueKind::GoldChanged) ends.push_back(c.kind);
  }
  EXPECT_EQ(ends, (std::vector<CueKind>{CueKind::EnemyFalls, CueKind::EnemyFalls, CueKind::EnemyFalls,
                                        CueKind::GoldChanged}));
  EXPECT_EQ(cues.back().kind, CueKind::GoldChanged);
  EXPECT_EQ(cues.back().amount, 450);
  EXPECT_TRUE(p.play({"wait 500"}).empty()) << "the beaten cost the hero nothing more";
}

TEST(Cues, SpellsAreArmedCastAndRefusedEachAsItsOwn) {
  Played p;
  p.choose_human();
  p.play({"key 39 34"});
  // Armed (spell 1 for a human), then cast on a warrior for 400 hit points and 200 gold.
  auto cues = p.play({"click Image42"});
  ASSERT_EQ(Played::kinds(cues), std::vector<CueKind>{CueKind::SpellArmed});
  EXPECT_EQ(cues[0].spell, 1);
  EXPECT_EQ(cues[0].source, &p.at("Form5", "Image42"));
  cues = p.play({"click Image3"});
  ASSERT_EQ(Played::kinds(cues), (std::vector<CueKind>{CueKind::SpellCast, CueKind::GoldChanged}));
  EXPECT_EQ(cues[0].spell, 1);
  EXPECT_EQ(cues[0].amount, 400);
  EXPECT_EQ(cues[0].source, &p.at("Form5", "Image3"));
  EXPECT_EQ(cues[1].amount, -200);
  // Too poor to arm: refused, and the next click on a warrior casts nothing.
  p.play({"set Gold 199"});
  cues = p.play({"click Image42", "click Image4"});
  ASSERT_EQ(Played::kinds(cues), std::vector<CueKind>{CueKind::NotEnoughGold});
  EXPECT_EQ(cues[0].source, &p.at("Form5", "Image42"));
}

TEST(Cues, ABeatenHeroComesBackWithWhatItCostAndTheVictoryIsItsOwnCue) {
  Played p;
  p.choose_human();
  auto cues = p.play({"set Gold 1500", "set HeroHp 5", "key 39 34", "wait 1000"});
  std::vector<Cue> beaten;
  for (const Cue& c : cues) {
    EXPECT_NE(c.kind, CueKind::HeroHealed) << "coming back beaten is no healing";
    if (c.kind == CueKind::HeroBeaten) beaten.push_back(c);
  }
  ASSERT_EQ(beaten.size(), 1u);
  EXPECT_EQ(beaten[0].amount, 1000);
  EXPECT_EQ(beaten[0].screen, p.sim.game().ui.find_screen("Form3"));
  EXPECT_EQ(beaten[0].source, &p.at("Form3", "Image1"));

  // The demon, with an attack that beats it at the first blow: its fall, the
  // victory, and the message box's OK.
  // Off the line the demon stops on when it comes level with the hero.
  cues = p.play({"set HeroAttack 20000", "key 39 6", "key 38 7", "key 39 1", "wait 1500", "ok"});
  std::vector<CueKind> end;
  for (const Cue& c : cues) {
    if (c.kind == CueKind::BossFalls || c.kind == CueKind::Victory || c.kind == CueKind::Click) end.push_back(c.kind);
  }
  EXPECT_EQ(end, (std::vector<CueKind>{CueKind::BossFalls, CueKind::Victory, CueKind::Click}));
  EXPECT_TRUE(p.sim.finished());
}

}  // namespace
}  // namespace loop_test
