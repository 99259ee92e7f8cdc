// The sharper versions: which one a size takes, and that only 2x and 3x exist.
#include "assets/hires/sharp_versions.h"

#include <gtest/gtest.h>

#include "assets/catalog.h"
#include "assets/hires/png_pixels.h"

namespace {

TEST(SharpVersions, TheSmallestVersionAtLeastAsLargeAsTheScreenIsChosen) {
  const ui::ImageAsset sprite{"s", ui::ImageFormat::Bmp4, 50, 50, {}};
  const ui::ImageAsset portal{"p", ui::ImageFormat::Bmp4, 100, 200, {}};
  struct Case {
    const ui::ImageAsset& asset;
    int width, height, scale;
  };
  const Case cases[] = {
      {sprite, 50, 50, 1},   {sprite, 25, 25, 1},  {sprite, 51, 50, 2},   {sprite, 50, 51, 2},
      {sprite, 72, 72, 2},   {sprite, 100, 100, 2}, {sprite, 101, 100, 3}, {sprite, 145, 145, 3},
      {sprite, 500, 500, 3}, {portal, 145, 290, 2}, {portal, 150, 401, 3}, {portal, 201, 100, 3},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(hires::scale_for(c.asset, c.width, c.height), c.scale)
        << c.asset.width << " x " << c.asset.height << " on " << c.width << " x " << c.height;
  }
}

TEST(SharpVersions, OnlyTwoAndThreeTimesExist) {
  const ui::ImageAsset& any = assets::all()[0];
  EXPECT_TRUE(hires::sharp_png(any, 1).empty());
  EXPECT_TRUE(hires::sharp_png(any, 4).empty());
  const ui::ImageAsset stranger{"no_such_picture", ui::ImageFormat::Bmp4, 50, 50, {}};
  EXPECT_TRUE(hires::sharp_png(stranger, 2).empty());
}

}  // namespace
