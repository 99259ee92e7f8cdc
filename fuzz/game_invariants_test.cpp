// The fuzzer's rules must see a broken game: each case breaks one thing a fault could break.
#include "fuzz/game_invariants.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <string_view>

#include "fuzz/accounts.h"
#include "game_fixture.h"
#include "ui/keys.h"

namespace {

// A human on the hub with item 3 (750 gold, attack 10, speed 4) equipped in slot 2.
struct Equipped : GameFixture {
  fuzz::History history{{"Form1", "Form2", "Form3", "Form4"}};
  Equipped() {
    click("Button1");
    click("RadioButton1");
    click("Button1");
    click("Image7");   // the first merchant
    click("Image22");  // item 3
    ui.menu("N1");
    click("Image2");
    click("Button1");  // back to the hub
  }
  std::string broken() { return fuzz::broken_rule(game, ui.quit_requested(), history); }
};

TEST(GameInvariants, HoldThroughOrdinaryPlay) {
  Equipped f;
  ASSERT_EQ(f.ui.active()->name(), "Form3");
  ASSERT_EQ(*f.game.Form4.ItemSpend, 750);
  EXPECT_EQ(f.broken(), "");
  f.wait(60'000);
  EXPECT_EQ(f.broken(), "");
}

TEST(GameInvariants, SeeEachKindOfBreak) {
  // Captions are given as std::strings: assigning a literal inside these lambdas makes GCC 12 at -O3
  // warn of an overlap (-Wrestrict) that cannot happen.
  const struct {
    const char* what;
    std::function<void(Equipped&)> breaks;
    const char* says;
  } cases[] = {
      {"two screens showing", [](Equipped& f) { f.ui.show(*f.ui.find_screen("Form5")); }, "screens are showing"},
      {"a left screen still enabled", [](Equipped& f) { f.ui.find_screen("Form2")->enabled = true; }, "Form2 is half shown"},
      {"a stale gold panel", [](Equipped& f) { f.at("Form7", "Panel2").caption = std::string("1"); }, "shows gold"},
      {"a stale hp panel", [](Equipped& f) { f.at("Form11", "Panel1").caption = std::string("0"); }, "shows hp"},
      {"no hit points left", [](Equipped& f) { f.var("HeroHp") = 0; }, "HeroHp is 0"},
      {"a class out of range", [](Equipped& f) { f.var("HeroClass") = 4; }, "HeroClass is 4"},
      {"an item out of range", [](Equipped& f) { f.var("ChosenItem") = 19; }, "ChosenItem is 19"},
      {"spend without items", [](Equipped& f) { *f.game.Form4.ItemSpend = 0; }, "ItemSpend is 0"},
      {"a filled slot open", [](Equipped& f) { f.at("Form4", "Image2").set_enabled(true); }, "holds item 3 and is open"},
      {"an empty slot locked", [](Equipped& f) { f.at("Form4", "Image5").set_enabled(false); }, "empty slot 5 is locked"},
      {"speed without its item", [](Equipped& f) { f.var("HeroSpeed") = 15; }, "HeroSpeed is 15"},
      {"attack without its item", [](Equipped& f) { f.var("HeroAttack") = 20; }, "HeroAttack is 20"},
      {"an item's attack counted twice", [](Equipped& f) { f.var("HeroAttack") = 40; }, "HeroAttack is 40"},
      {"a boss's attack reward never paid", [](Equipped& f) { f.history.attack_rewards = 20; }, "HeroAttack is 30"},
      {"a hidden arena fighting", [](Equipped& f) { f.at("Form6", "Timer3").set_enabled(true); }, "of hidden Form6 is on"},
      {"a hero walked off the left", [](Equipped& f) { f.at("Form3", "Image1").left = -5; }, "Form3's hero at -5, 312"},
      {"a hero walked off the bottom",
       [](Equipped& f) {
         f.history.longest_step = 19;
         f.at("Form9", "Image1").top = 744 - 50 - 15 + 19;
       },
       "Form9's hero at 264, 698 is beyond a step of 19"},
      {"the showing arena's pursuit stopped",
       [](Equipped& f) {
         f.stand_in("Form5");
         f.at("Form5", "Timer2").set_enabled(false);
       },
       "Form5.Timer2 is off and Timer5 is not"},
      {"an unbeaten enemy stopped",
       [](Equipped& f) {
         f.stand_in("Form9");
         f.var("Form9.EnemyHp4") = 700;
         f.at("Form9", "Timer4").set_enabled(false);
         f.at("Form9", "Timer6").set_enabled(false);
       },
       "Form9.Timer4 is off while Image7 has 700 hit points"},
  };
  for (const auto& c : cases) {
    Equipped f;
    c.breaks(f);
    EXPECT_NE(f.broken().find(c.says), std::string::npos) << c.what << ": " << f.broken();
  }
}

TEST(GameInvariants, StepsWithinTheBoundsAndBeatenEnemiesStoppedHold) {
  Equipped f;
  // One step of 19 past the bottom bound of an arena.
  f.history.longest_step = 19;
  f.at("Form9", "Image1").top = 744 - 50 - 15 + 18;
  // A beaten slime stands still in the showing arena.
  f.stand_in("Form9");
  f.var("Form9.EnemyHp2") = -4;
  f.at("Form9", "Timer2").set_enabled(false);
  f.at("Form9", "Timer8").set_enabled(false);
  for (const char* hp : {"Form9.EnemyHp1", "Form9.EnemyHp3", "Form9.EnemyHp4"}) f.var(hp) = 700;
  EXPECT_EQ(f.broken(), "");
}

// Shows a message through a box that asks the rule while it is open.
struct Box : ui::ModalHost {
  ui::Platform& ui;
  std::string broken;
  explicit Box(ui::Platform& p) : ui(p) { ui.set_modal_host(this); }
  void run_message_loop() override {
    broken = fuzz::broken_message(ui);
    ui.dismiss_message();
  }
};

TEST(GameInvariants, MessageBoxSaysOnlyTheGamesText) {
  GameFixture f;
  Box box(f.ui);
  f.ui.message("you are win");
  EXPECT_EQ(box.broken, "");
  f.ui.message("you are lose");
  EXPECT_EQ(box.broken, "the message box says \"you are lose\"");
}

TEST(GameInvariants, WrapIsAJumpAcrossTheRange) {
  EXPECT_EQ(fuzz::wrapped_value({2147483600, 5}, {2147483647, -5}), "");  // saturated, and a small change of sign
  EXPECT_NE(fuzz::wrapped_value({2147483600}, {-2147483600}), "");
  EXPECT_NE(fuzz::wrapped_value({0, -2147483000}, {0, 2147483000}).find("value 1"), std::string::npos);
}

// A game whose every step is kept in the accounts from the start, each
// required to leave them square; `play` then runs one more with a fault
// added, as if its handler had done that too.
struct Kept : GameFixture {
  fuzz::History history;
  fuzz::Accounts accounts{game, history};

  std::string play(const fuzz::Cause& cause, const std::function<void()>& act, const std::function<void()>& fault = {}) {
    accounts.before(cause);
    act();
    if (fault) fault();
    return accounts.after();
  }
  void step(const fuzz::Cause& cause, const std::function<void()>& act) {
    const std::string said = play(cause, act);
    ASSERT_EQ(said, "");
  }
  fuzz::Cause click_on(std::string_view name) {
    const ui::Component& c = ui.active()->at(name);
    return {fuzz::Cause::Kind::Click, ui.active()->clickable_at(c.left + c.width / 2, c.top + c.height / 2)};
  }
  void click(std::string_view name) { step(click_on(name), [&] { GameFixture::click(name); }); }
  void key(int code) { step({fuzz::Cause::Kind::Key}, [&] { ui.key_down(code); }); }
  fuzz::Cause tick_of(std::string_view screen, std::string_view timer) {
    return {fuzz::Cause::Kind::Tick, &at(screen, timer)};
  }

  // A human on the hub with item 1 chosen and 1000 gold.
  void to_hub_choosing_item_1() {
    click("Button1");
    click("RadioButton1");
    click("Button1");
    click("Image7");
    click("Image20");
  }
  // The same human showing an arena whose first pursuit has ticked (it
  // keeps the arena's damage value), `enemy` on the hero's corner.
  void enemy_on_hero(std::string_view arena, std::string_view enemy) {
    to_hub_choosing_item_1();
    stand_in(arena);
    step(tick_of(arena, "Timer1"), [&] { tick(arena, "Timer1"); });
    place(at(arena, "Image1"), 300, 300);
    place(at(arena, enemy), 300, 300);
  }
  void warrior_on_hero() { enemy_on_hero("Form5", "Image3"); }
};

TEST(Accounts, SeeEachWrongSum) {
  using Kind = fuzz::Cause::Kind;
  using Cause = std::function<std::string(Kept&, const std::function<void()>&)>;
  // The event of most cases: one tick of a fight timer.
  const auto a_tick_of = [](const char* screen, const char* timer) -> Cause {
    return [=](Kept& f, const std::function<void()>& fault) {
      return f.play(f.tick_of(screen, timer), [&] { f.tick(screen, timer); }, fault);
    };
  };
  const struct {
    const char* what;
    std::function<void(Kept&)> to;           // the situation, every step square
    Cause cause;
    std::function<void(Kept&)> fault;
    const char* says;
  } cases[] = {
      {"a wrong price",
       [](Kept& f) {
         f.to_hub_choosing_item_1();
         f.step({}, [&] { f.ui.menu("N1"); });
       },
       [](Kept& f, const auto& fault) { return f.play(f.click_on("Image3"), [&] { f.GameFixture::click("Image3"); }, fault); },
       [](Kept& f) { f.var("Gold") += 1; }, "Gold is 1 after a click on Form4.Image3, the accounts say 0"},
      {"a lost item bonus",
       [](Kept& f) {
         f.to_hub_choosing_item_1();
         f.step({}, [&] { f.ui.menu("N1"); });
       },
       [](Kept& f, const auto& fault) { return f.play(f.click_on("Image6"), [&] { f.GameFixture::click("Image6"); }, fault); },
       [](Kept& f) { f.var("HeroAttack") -= 10; }, "HeroAttack is 20 after a click on Form4.Image6, the accounts say 30"},
      {"a refund paid twice",
       [](Kept& f) {
         f.to_hub_choosing_item_1();
         f.step({}, [&] { f.ui.menu("N1"); });
         f.click("Image4");
       },
       [](Kept& f, const auto& fault) { return f.play(f.click_on("Button3"), [&] { f.GameFixture::click("Button3"); }, fault); },
       [](Kept& f) { f.var("Gold") += 500; }, "Gold is 1000 after a click on Form4.Button3, the accounts say 500"},
      {"a free potion",
       [](Kept& f) {
         f.to_hub_choosing_item_1();
         f.click("Image38");  // the tree offers it
       },
       [](Kept& f, const auto& fault) { return f.play(f.click_on("Image42"), [&] { f.GameFixture::click("Image42"); }, fault); },
       [](Kept& f) { f.var("Gold") += 300; }, "Gold is 1000 after a click on Form3.Image42, the accounts say 700"},
      {"a spell cast for nothing",
       [](Kept& f) {
         f.to_hub_choosing_item_1();
         f.stand_in("Form5");
         f.click("Image42");  // arms the first spell
       },
       [](Kept& f, const auto& fault) { return f.play(f.click_on("Image4"), [&] { f.GameFixture::click("Image4"); }, fault); },
       [](Kept& f) { f.var("Form5.EnemyHp2") += 400; }, "Form5.EnemyHp2 is 400 after a click on Form5.Image4, the accounts say 0"},
      {"a blow without contact",
       [](Kept& f) {
         f.warrior_on_hero();
         f.place(f.at("Form5", "Image3"), 321, 300);
       },
       a_tick_of("Form5", "Timer4"),
       [](Kept& f) { f.var("Form5.EnemyHp1") -= 20; }, "Form5.EnemyHp1 is 380 after a tick of Form5.Timer4, the accounts say 400"},
      {"a blow landing on another enemy",
       [](Kept& f) { f.warrior_on_hero(); },
       a_tick_of("Form5", "Timer4"),
       [](Kept& f) {
         f.var("Form5.EnemyHp1") += 20;
         f.var("Form5.EnemyHp3") -= 20;
       },
       "Form5.EnemyHp1 is 400 after a tick of Form5.Timer4, the accounts say 380"},
      {"a reward paid twice",
       [](Kept& f) {
         f.warrior_on_hero();
         f.var("Form5.EnemyHp1") = 1;
       },
       a_tick_of("Form5", "Timer4"),
       [](Kept& f) { f.var("Gold") += 150; }, "Gold is 1300 after a tick of Form5.Timer4, the accounts say 1150"},
      {"a defeat without its penalty",
       [](Kept& f) {
         f.warrior_on_hero();
         f.var("HeroHp") = 2;
       },
       a_tick_of("Form5", "Timer4"),
       [](Kept& f) { f.var("Gold") += 1000; }, "Gold is 1000 after a tick of Form5.Timer4, the accounts say 0"},
      {"a boss's attack reward lost",
       [](Kept& f) {
         f.enemy_on_hero("Form8", "Image2");
         f.var("Form8.BossHp") = 5;
       },
       a_tick_of("Form8", "Timer2"),
       [](Kept& f) { f.var("HeroAttack") -= 20; }, "HeroAttack is 20 after a tick of Form8.Timer2, the accounts say 40"},
      {"an entry reviving wrong",
       [](Kept& f) {
         f.to_hub_choosing_item_1();
         f.place(f.at("Form3", "Image1"), 921 - 15, 300);  // one step short of the right portal
         f.var("Form5.EnemyHp3") = -12;                      // beaten on an earlier visit
       },
       [](Kept& f, const auto& fault) { return f.play({Kind::Key}, [&] { f.ui.key_down(ui::keys::kRight); }, fault); },
       [](Kept& f) { f.var("Form5.EnemyHp3") = 399; }, "Form5.EnemyHp3 is 399 after a key on Form3, the accounts say 400"},
  };
  for (const auto& c : cases) {
    for (const bool faulty : {false, true}) {
      Kept f;
      c.to(f);
      ASSERT_FALSE(testing::Test::HasFatalFailure()) << c.what;
      std::function<void()> fault;
      if (faulty) fault = [&f, &c] { c.fault(f); };
      const std::string said = c.cause(f, fault);
      EXPECT_EQ(said, faulty ? c.says : "") << c.what << (faulty ? ", with the fault" : ", as the rules play it");
    }
  }
}

}  // namespace
