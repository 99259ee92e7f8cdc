// The desktop's timers after a long sleep: the backlog in order, a stall dropped, the showing screen's next tick.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "ui/platform.h"

namespace {

// A clock the test moves by hand, as the desktop's real clock would move.
struct HandClock final : ui::Clock {
  std::int64_t now = 0;
  std::int64_t now_ms() const override { return now; }
};

// Timer A every 10 ms and B every 25 ms on screen S, C every 10 ms on screen T (off at first).
struct Sleeper {
  HandClock clock;
  ui::Platform ui{clock, nullptr};
  std::vector<std::string> log;
  ui::Screen* s = nullptr;
  ui::Screen* t = nullptr;

  Sleeper() {
    const ui::Row first[] = {ui::timer("A", 10, true, "ATimer"), ui::timer("B", 25, true, "BTimer")};
    s = &ui.create_screen({.name = "S"}, first);
    const ui::Row second[] = {ui::timer("C", 10, false, "CTimer")};
    t = &ui.create_screen({.name = "T"}, second);
    for (auto [screen, name] : {std::pair{s, "A"}, std::pair{s, "B"}, std::pair{t, "C"}}) {
      screen->at(name).on_event = [this, name] { log.push_back(name); };
    }
  }
  void catch_up_at(std::int64_t now) {
    clock.now = now;
    ui.timers().catch_up([] { return false; });
  }
};

TEST(TimerCatchUp, DeliversEveryTickThatFellDueInTheirOrder) {
  Sleeper sleeper;
  sleeper.catch_up_at(60);
  // A at 10..60, B at 25 and 50; at 50 A goes first, being registered first.
  EXPECT_EQ(sleeper.log, (std::vector<std::string>{"A", "A", "B", "A", "A", "A", "B", "A"}));
  EXPECT_EQ(sleeper.ui.timers().next_due(), 70);
  sleeper.log.clear();
  sleeper.catch_up_at(69);
  EXPECT_TRUE(sleeper.log.empty());
}

TEST(TimerCatchUp, AStallLongerThanASecondDropsTheMissedTicks) {
  Sleeper sleeper;
  sleeper.catch_up_at(1000);  // 99 of A's ticks late: under a second, all delivered
  EXPECT_EQ(std::count(sleeper.log.begin(), sleeper.log.end(), "A"), 100);
  sleeper.log.clear();
  sleeper.catch_up_at(2100);  // A fell due at 1010 and B at 1025, more than a second ago
  EXPECT_EQ(sleeper.log, (std::vector<std::string>{"A", "B"}));
  EXPECT_EQ(sleeper.ui.timers().next_due(), 2110);
}

TEST(TimerCatchUp, StopsAsSoonAsTheGameEnds) {
  Sleeper sleeper;
  sleeper.clock.now = 60;
  sleeper.ui.timers().catch_up([&] { return sleeper.log.size() == 2; });
  EXPECT_EQ(sleeper.log.size(), 2u);
}

TEST(TimerCatchUp, NextDueOnAScreenSeesOnlyItsOwnTimersThatRun) {
  Sleeper sleeper;
  EXPECT_EQ(sleeper.ui.timers().next_due_on(*sleeper.s), 10);
  EXPECT_EQ(sleeper.ui.timers().next_due_on(*sleeper.t), -1) << "C is off";
  sleeper.clock.now = 3;
  sleeper.t->at("C").set_enabled(true);
  EXPECT_EQ(sleeper.ui.timers().next_due_on(*sleeper.t), 13);
}

}  // namespace
