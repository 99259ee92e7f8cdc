// The game at start: thirteen screens in order, only the splash showing, and the splash's button.
#include <gtest/gtest.h>

#include <string>

#include "game_fixture.h"

namespace {

// Checks the shell around the game: screens are created once, in the order of their numbers, and a
// button moves the player on by hiding and disabling one screen while showing and enabling the
// next. Each test builds its own game.
TEST(GameShell, CreatesThirteenScreensInOrderWithOnlyTheSplashShowing) {
  GameFixture f;
  const auto& screens = f.ui.screens();
  ASSERT_EQ(screens.size(), 13u);
  for (std::size_t i = 0; i < screens.size(); ++i) {
    const ui::Screen& s = *screens[i];
    const std::string name = "Form" + std::to_string(i + 1);
    EXPECT_EQ(s.name(), name);
    EXPECT_EQ(s.caption(), name);
    EXPECT_EQ(s.visible, i == 0) << name;
    EXPECT_EQ(s.client_width(), 1024) << name;
    // 744 less the menu bar's 24 gives the hub 720.
    EXPECT_EQ(s.client_height(), name == "Form3" ? 720 : 744) << name << ": the hub's menu bar takes 24 pixels";
  }
  EXPECT_EQ(f.ui.active(), f.game.Form1.screen);
}

TEST(GameShell, TheSplashButtonSwitchesToTheHeroSelection) {
  GameFixture f;
  f.click("Button1");
  EXPECT_EQ(f.ui.active(), f.game.Form2.screen);
  EXPECT_FALSE(f.game.Form1.screen->visible);
  EXPECT_FALSE(f.game.Form1.screen->enabled);
  EXPECT_TRUE(f.game.Form2.screen->visible);
  EXPECT_TRUE(f.game.Form2.screen->enabled);
  // Counts over all screens, so a third one left visible would be noticed too.
  int showing = 0;
  for (const auto& s : f.ui.screens()) showing += s->visible;
  EXPECT_EQ(showing, 1);
}

TEST(GameShell, ClosingTheWindowEndsTheGameFromAnyScreen) {
  GameFixture f;
  // The window is closed from the hero selection, not from the splash.
  f.click("Button1");
  f.ui.close_window();
  EXPECT_TRUE(f.ui.quit_requested());
}

}  // namespace
