// The catalogue and the screens: every picture a screen shows is a catalogue entry, and every entry is shown.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <string_view>

#include "assets/catalog.h"
#include "game_fixture.h"

namespace {

// The layouts name pictures by catalogue name; whatever a screen shows must be
// one of the catalogue's own entries, with its checked bytes, and every
// catalogue picture has a place on some screen.
TEST(Pictures, TheScreensShowCataloguePicturesAndEveryOneOfThem) {
  GameFixture f;
  const auto all = assets::all();
  std::set<std::string_view> unused;
  for (const ui::ImageAsset& a : all) unused.insert(a.name);
  for (const auto& screen : f.ui.screens()) {
    for (const auto& c : screen->components()) {
      if (c->kind != ui::Kind::Picture || c->picture.empty()) continue;
      SCOPED_TRACE(screen->name() + "." + c->name);
      const ui::ImageAsset* asset = c->picture.asset();
      ASSERT_TRUE(asset >= all.data() && asset < all.data() + all.size());
      unused.erase(asset->name);
    }
  }
  EXPECT_TRUE(unused.empty()) << "no screen shows " << *unused.begin() << " (and " << unused.size() - 1 << " more)";
}

}  // namespace
