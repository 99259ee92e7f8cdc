// Arrow-key steps with their bounds, the same on the hub (below its menu bar) and in an arena.
#include <gtest/gtest.h>

#include <cctype>
#include <string>
#include <tuple>

#include "arena_fixture.h"
#include "ui/keys.h"

namespace {

constexpr int kNotAnArrow = 65;

// Where a step starts and ends. Down steps count from the bottom edge: the
// top at which a 50-pixel hero is 15 pixels short of the client height.
struct StepCase {
  const char* what;
  std::int32_t left, top;
  int key;
  std::int32_t want_left, want_top;
  bool from_bottom = false;
};

constexpr StepCase kSteps[] = {
    {"left from 11 passes the edge", 11, 100, ui::keys::kLeft, -4, 100},
    {"left from 10 stays", 10, 100, ui::keys::kLeft, 10, 100},
    {"left from past the edge stays", -4, 100, ui::keys::kLeft, -4, 100},
    {"right from past the edge comes back", -4, 100, ui::keys::kRight, 11, 100},
    {"up from 11 passes the edge", 700, 11, ui::keys::kUp, 700, -4},
    {"up from 10 stays", 700, 10, ui::keys::kUp, 700, 10},
    {"right one short of the width steps", 963, 100, ui::keys::kRight, 978, 100},
    {"right at the width stays", 964, 100, ui::keys::kRight, 964, 100},
    {"down one short of the height steps", 700, -1, ui::keys::kDown, 700, 14, true},
    {"down at the height stays", 700, 0, ui::keys::kDown, 700, 0, true},
    {"another key moves nothing", 700, 100, kNotAnArrow, 700, 100},
};

class Walking : public ::testing::TestWithParam<std::tuple<const char*, StepCase>>, public ArenaFixture {};

// A hero of 15 pixels a step, on the hub (client 1024 x 720) or in the
// demon's arena (1024 x 744), which has no gate to leave by.
TEST_P(Walking, TestsTheBoundBeforeTheStepAndTakesTheFullStep) {
  const auto& [screen, c] = GetParam();
  if (std::string(screen) == "Form11") game.Form11.enter_from_hub();
  stop_all_timers();
  ui::Component& hero = at(screen, "Image1");
  const std::int32_t edge = hero.screen->client_height() - 15 - hero.height;
  const std::int32_t base = c.from_bottom ? edge : 0;
  place(hero, c.left, base + c.top);
  ui.key_down(c.key);
  EXPECT_EQ(hero.left, c.want_left);
  EXPECT_EQ(hero.top, base + c.want_top);
  EXPECT_EQ(showing(), screen);
}

INSTANTIATE_TEST_SUITE_P(Bounds, Walking, ::testing::Combine(::testing::Values("Form3", "Form11"), ::testing::ValuesIn(kSteps)),
                         [](const auto& info) {
                           std::string name = std::string(std::get<0>(info.param)) + "_" + std::get<1>(info.param).what;
                           for (char& ch : name) ch = std::isalnum(static_cast<unsigned char>(ch)) ? ch : '_';
                           return name;
                         });

}  // namespace
