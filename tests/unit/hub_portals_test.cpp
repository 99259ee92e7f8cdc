// The hub's portals with their strict edges, and a step into one.
#include <gtest/gtest.h>

#include <string>

#include "hub_fixture.h"
#include "ui/keys.h"

namespace {

constexpr int kNotAnArrow = 65;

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

TEST(HubPortalEntry, AStepIntoThePortalEntersAndLeavesTheHubHiddenAndDisabled) {
  HubFixture f;
  f.start_as(1);
  f.press_at(906, 300, ui::keys::kRight);  // 906 + 15 = 921: just inside
  EXPECT_EQ(f.showing(), "Form5");
  EXPECT_EQ(f.hub("Image1").left, 921);
  EXPECT_FALSE(f.ui.find_screen("Form3")->visible);
  EXPECT_FALSE(f.ui.find_screen("Form3")->enabled);
  // Keys go to the arena now, not to the hub.
  f.ui.key_down(ui::keys::kLeft);
  EXPECT_EQ(f.hub("Image1").left, 921);
}

}  // namespace
