// The hub: arrow-key steps with their bounds, and the portals with their strict edges.
#include <gtest/gtest.h>

#include <cctype>
#include <string>

#include "hub_fixture.h"
#include "rules/keys.h"

namespace {

// Puts the hero's corner at a chosen spot on the hub, sends one key and reads back the corner and
// the showing screen. HubStep checks how far arrow keys move the hero near the bounds, with Form3
// still showing afterwards. HubPortal sends this key instead, which moves nothing, so the placed
// corner itself is tested against the portal edges. The last test joins both, with a step that
// ends inside a portal.
constexpr int kNotAnArrow = 65;

struct StepCase {
  const char* what;
  std::int32_t left, top;
  int key;
  std::int32_t want_left, want_top;
};

class HubStep : public ::testing::TestWithParam<StepCase>, public HubFixture {};

// A human walks 15 pixels a step on a hub of 1024 x 720.
TEST_P(HubStep, TestsTheBoundBeforeTheStepAndTakesTheFullStep) {
  const StepCase& c = GetParam();
  start_as(1);
  press_at(c.left, c.top, c.key);
  EXPECT_EQ(hub("Image1").left, c.want_left);
  EXPECT_EQ(hub("Image1").top, c.want_top);
  EXPECT_EQ(showing(), "Form3");
}

// The position before the step decides: 11 passes and lands on 11 - 15 = -4, while 10 stays. On
// the far side 963 steps to 978, past the 964 at which a right step is refused.
INSTANTIATE_TEST_SUITE_P(
    Bounds, HubStep,
    ::testing::Values(StepCase{"left from 11 passes the edge", 11, 100, keys::kLeft, -4, 100},
                      StepCase{"left from 10 stays", 10, 100, keys::kLeft, 10, 100},
                      StepCase{"left from past the edge stays", -4, 100, keys::kLeft, -4, 100},
                      StepCase{"right from past the edge comes back", -4, 100, keys::kRight, 11, 100},
                      StepCase{"up from 11 passes the edge", 700, 11, keys::kUp, 700, -4},
                      StepCase{"up from 10 stays", 700, 10, keys::kUp, 700, 10},
                      StepCase{"right one short of the width steps", 963, 100, keys::kRight, 978, 100},
                      StepCase{"right at the width stays", 964, 100, keys::kRight, 964, 100},
                      StepCase{"down one short of the height steps", 700, 654, keys::kDown, 700, 669},
                      StepCase{"down at the height stays", 700, 655, keys::kDown, 700, 655},
                      StepCase{"another key moves nothing", 700, 100, kNotAnArrow, 700, 100}),
    [](const auto& info) {
      std::string name = info.param.what;
      // Test names may hold only letters, digits and underscores, so other characters are
      // replaced. The cast is needed because isalnum is undefined for negative char values.
      for (char& ch : name) ch = std::isalnum(static_cast<unsigned char>(ch)) ? ch : '_';
      return name;
    });

struct PortalCase {
  std::int32_t left, top;
  const char* screen;  // the screen showing after a key press there
};

class HubPortal : public ::testing::TestWithParam<PortalCase>, public HubFixture {};

TEST_P(HubPortal, EntersOnlyStrictlyInside) {
  const PortalCase& c = GetParam();
  start_as(3);
  press_at(c.left, c.top, kNotAnArrow);
  EXPECT_EQ(showing(), c.screen);
  // An entry leaves the hub's hero where it stood.
  EXPECT_EQ(hub("Image1").left, c.left);
  EXPECT_EQ(hub("Image1").top, c.top);
}

// The far edge lies 50 pixels short of the portal's size: 920 + 89 - 50 = 959 and 288 + 193 - 50 =
// 431. Entry needs 920 < left < 959 and 288 < top < 431, so the edge values themselves stay on
// Form3.
INSTANTIATE_TEST_SUITE_P(
    Edges, HubPortal,
    ::testing::Values(
        // Right portal 920, 288, 89 x 193.
        PortalCase{921, 289, "Form5"}, PortalCase{958, 430, "Form5"}, PortalCase{920, 300, "Form3"},
        PortalCase{959, 300, "Form3"}, PortalCase{930, 288, "Form3"}, PortalCase{930, 431, "Form3"},
        // Left portal 16, 320, 97 x 193.
        PortalCase{17, 321, "Form6"}, PortalCase{62, 462, "Form6"}, PortalCase{16, 400, "Form3"},
        PortalCase{63, 400, "Form3"}, PortalCase{30, 320, "Form3"}, PortalCase{30, 463, "Form3"},
        // Centre portal 440, 0, 106 x 193.
        PortalCase{441, 1, "Form11"}, PortalCase{495, 142, "Form11"}, PortalCase{440, 50, "Form3"},
        PortalCase{496, 50, "Form3"}, PortalCase{460, 0, "Form3"}, PortalCase{460, 143, "Form3"}));

// The portal is tested against the position after the step, so one key press both moves the hero
// and enters.
TEST(HubPortalEntry, AStepIntoThePortalEntersAndLeavesTheHubHiddenAndDisabled) {
  HubFixture f;
  f.start_as(1);
  f.press_at(906, 300, keys::kRight);  // 906 + 15 = 921: just inside
  EXPECT_EQ(f.showing(), "Form5");
  EXPECT_EQ(f.hub("Image1").left, 921);
  EXPECT_FALSE(f.ui.find_screen("Form3")->visible);
  EXPECT_FALSE(f.ui.find_screen("Form3")->enabled);
  // Keys go to the arena now, not to the hub.
  f.ui.key_down(keys::kLeft);
  // Had the hub still taken keys, the left step would have brought the hero back to 906.
  EXPECT_EQ(f.hub("Image1").left, 921);
}

}  // namespace
