// The timer service: periods, rhythm after switching, order of ties, which screen a tick belongs to.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "headless/virtual_platform.h"
#include "ui/platform.h"

namespace {

// One screen with three timers that log their ticks.
struct TimerBench : headless::VirtualPlatform {
  // Entries have the form name@milliseconds on the virtual clock, such as A@10, so one comparison
  // checks order and time together.
  std::vector<std::string> log;
  ui::Screen* screen = nullptr;

  // The timers start switched off, so a test decides when each rhythm begins and in what order
  // they are started.
  explicit TimerBench(std::int32_t a = 10, std::int32_t b = 10, std::int32_t c = 10) : VirtualPlatform(nullptr) {
    const ui::Row rows[] = {ui::timer("A", a, false, "ATimer"), ui::timer("B", b, false, "BTimer"),
                            ui::timer("C", c, false, "CTimer")};
    screen = &ui.create_screen({.name = "S"}, rows);
    for (const char* name : {"A", "B", "C"}) screen->at(name).on_event = [this, name] { tick(name); };
  }
  // Separate from the handlers so that a test that replaces on_event can still log in the same
  // form.
  void tick(const std::string& name) { log.push_back(name + "@" + std::to_string(clock.now_ms())); }
  ui::Component& t(const char* name) { return screen->at(name); }
};

TEST(Timers, IntervalBelowTenTicksEveryTenMilliseconds) {
  // A's interval of 1 is treated as 10, so it ticks together with B. C comes alone at 25 and joins
  // the tie at 50, where it goes last.
  TimerBench bench(1, 10, 25);
  bench.t("A").set_enabled(true);
  bench.t("B").set_enabled(true);
  bench.t("C").set_enabled(true);
  bench.wait(50);
  EXPECT_EQ(bench.log, (std::vector<std::string>{"A@10", "B@10", "A@20", "B@20", "C@25", "A@30", "B@30", "A@40",
                                                  "B@40", "A@50", "B@50", "C@50"}));
}

TEST(Timers, SwitchingOffAndOnRestartsTheRhythmButOnAgainChangesNothing) {
  TimerBench bench(30);
  bench.t("A").set_enabled(true);  // due at 30
  bench.wait(20);
  bench.t("A").set_enabled(true);  // already on: still due at 30
  bench.wait(15);
  ASSERT_EQ(bench.log, (std::vector<std::string>{"A@30"}));
  bench.t("A").set_enabled(false);  // at 35
  bench.t("A").set_enabled(true);   // next ticks at 65, 95
  // Restarted at 35, A is due at 65 and 95. The wait ends at 35 + 60 = 95 and includes the tick
  // due at that very moment.
  bench.wait(60);
  EXPECT_EQ(bench.log, (std::vector<std::string>{"A@30", "A@65", "A@95"}));
}

TEST(Timers, TiesGoInLayoutOrderAndAnEarlierHandlerCanStopOrRestartALaterOne) {
  TimerBench bench;
  bench.screen->at("A").on_event = [&] {
    bench.tick("A");
    // Without this return the tick at 20 would restart C again and push its first tick on to 30.
    if (bench.log.size() > 1) return;
    bench.t("B").set_enabled(false);  // B does not tick at this moment
    bench.t("C").set_enabled(false);  // C is restarted: first tick a period later
    bench.t("C").set_enabled(true);
  };
  // Started in reverse, so that A going first can only come from layout order, not from the order
  // of starting.
  bench.t("C").set_enabled(true);
  bench.t("B").set_enabled(true);
  bench.t("A").set_enabled(true);
  bench.wait(10);
  EXPECT_EQ(bench.log, (std::vector<std::string>{"A@10"}));
  bench.wait(10);
  EXPECT_EQ(bench.log, (std::vector<std::string>{"A@10", "A@20", "C@20"}));
}

TEST(Timers, ATimerStartedInsideATickFirstTicksAPeriodLater) {
  TimerBench bench;
  bench.screen->at("B").on_event = [&] {
    bench.tick("B");
    // At 10 this starts A, due at 20. At 20 A is already on, so the second call leaves its rhythm
    // alone.
    bench.t("A").set_enabled(true);
  };
  bench.t("B").set_enabled(true);
  bench.wait(20);
  // A is created before B, so at 20 it ticks first.
  EXPECT_EQ(bench.log, (std::vector<std::string>{"B@10", "A@20", "B@20"}));
}

TEST(Timers, ManyTimersSwitchingEachOtherTickAsAMillisecondByMillisecondScanSays) {
  // Every third tick of a timer switches the timer two places on off or on.
  constexpr std::int32_t kPeriods[] = {30, 10, 25, 10, 15, 40, 10};
  constexpr std::size_t kCount = std::size(kPeriods);
  const auto target = [](std::size_t i) { return (i + 2) % kCount; };

  // The expected order: each millisecond, the timers due then in layout order.
  std::vector<std::string> expected;
  {
    std::int64_t due[kCount];
    bool on[kCount];
    int ticks[kCount] = {};
    for (std::size_t i = 0; i < kCount; ++i) due[i] = kPeriods[i], on[i] = true;
    for (std::int64_t now = 1; now <= 1000; ++now) {
      for (std::size_t i = 0; i < kCount; ++i) {
        if (!on[i] || due[i] != now) continue;
        due[i] = now + kPeriods[i];
        // Names start from a std::string: GCC 12 at -O3 warns of an overlap (-Wrestrict) that cannot
        // happen in "T" + a string.
        expected.push_back(std::string("T") + std::to_string(i) + "@" + std::to_string(now));
        if (++ticks[i] % 3 != 0) continue;
        const std::size_t j = target(i);
        on[j] = !on[j];
        if (on[j]) due[j] = now + kPeriods[j];
      }
    }
  }

  headless::VirtualPlatform platform(nullptr);
  std::vector<ui::Row> rows;
  std::vector<std::string> names;
  for (std::size_t i = 0; i < kCount; ++i) names.push_back(std::string("T") + std::to_string(i));
  for (std::size_t i = 0; i < kCount; ++i) rows.push_back(ui::timer(names[i], kPeriods[i], true, "Tick"));
  ui::Screen& screen = platform.ui.create_screen({.name = "S"}, rows);
  std::vector<std::string> log;
  int ticks[kCount] = {};
  for (std::size_t i = 0; i < kCount; ++i) {
    screen.at(names[i]).on_event = [&, i] {
      log.push_back(names[i] + "@" + std::to_string(platform.clock.now_ms()));
      if (++ticks[i] % 3 != 0) return;
      ui::Component& other = screen.at(names[target(i)]);
      other.set_enabled(!other.enabled());
    };
  }
  platform.wait(1000);
  EXPECT_EQ(log, expected);
}

TEST(Timers, NextDueOnAScreenSeesOnlyItsOwnTimersThatRun) {
  TimerBench bench;
  const ui::Row other_rows[] = {ui::timer("D", 10, true, "DTimer")};
  ui::Screen& other = bench.ui.create_screen({.name = "T"}, other_rows);
  EXPECT_EQ(bench.ui.timers().next_due_on(*bench.screen), -1) << "A, B and C are off";
  EXPECT_EQ(bench.ui.timers().next_due_on(other), 10);
  bench.wait(3);
  bench.t("B").set_enabled(true);
  // B was started at 3, so it is due at 3 + 10 = 13. D is due sooner, at 10, but belongs to the
  // other screen and must not be reported.
  EXPECT_EQ(bench.ui.timers().next_due_on(*bench.screen), 13);
}

}  // namespace
