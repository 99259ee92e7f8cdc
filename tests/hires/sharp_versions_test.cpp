// The sharper versions: one of each size for every picture, smooth where the picture is keyed, and the same drawing.
#include "assets/hires/sharp_versions.h"

#include <gtest/gtest.h>

#include <cstdlib>

#include "assets/catalog.h"
#include "assets/hires/png_pixels.h"
#include "assets/hires/resample.h"
#include "assets/picture_decode.h"  // the picture test's decoder, in tests/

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

// How far a sharper version, shrunk back to the picture's own size, is from
// the picture itself, over the pixels both cover fully.
struct Agreement {
  double mean_difference = 0;  // per channel, 0 to 255
  double coverage_mismatch = 0;  // share of pixels covered by one and not the other
};

Agreement compare(const picture_test::Decoded& own, const hires::RgbaImage& shrunk, bool keyed) {
  const picture_test::Rgb key = own.at(0, own.height - 1);
  double difference = 0;
  int compared = 0, mismatched = 0;
  for (int y = 0; y < own.height; ++y) {
    for (int x = 0; x < own.width; ++x) {
      const std::uint8_t* p = shrunk.at(x, y);
      const bool covered = !keyed || !(own.at(x, y) == key);
      mismatched += covered != (p[3] >= 128);
      if (!covered || p[3] < 255) continue;
      const picture_test::Rgb c = own.at(x, y);
      difference += std::abs(c.r - p[0]) + std::abs(c.g - p[1]) + std::abs(c.b - p[2]);
      compared += 3;
    }
  }
  return {compared ? difference / compared : 255.0, double(mismatched) / (own.width * own.height)};
}

TEST(SharpVersions, EveryPictureHasBothVersionsOfTheSameDrawing) {
  for (const ui::ImageAsset& asset : assets::all()) {
    const bool keyed = asset.format != ui::ImageFormat::Jpeg;
    const picture_test::DecodeResult own =
        keyed ? picture_test::decode_bmp(asset.bytes) : picture_test::decode_jpeg(asset.bytes);
    ASSERT_TRUE(own.picture) << asset.name << ": " << own.error;
    for (int scale : {2, 3}) {
      SCOPED_TRACE(std::string(asset.name) + " at " + std::to_string(scale) + "x");
      const hires::DecodedPng sharp = hires::decode_png(hires::sharp_png(asset, scale));
      ASSERT_EQ(sharp.error, "");
      ASSERT_EQ(sharp.image.width, asset.width * scale);
      ASSERT_EQ(sharp.image.height, asset.height * scale);

      int clear = 0, partly = 0;
      for (std::size_t i = 3; i < sharp.image.bytes.size(); i += 4) {
        clear += sharp.image.bytes[i] == 0;
        partly += sharp.image.bytes[i] > 0 && sharp.image.bytes[i] < 255;
      }
      if (keyed) {
        // The key's background is clear, and the figure's outline smooth.
        EXPECT_EQ(sharp.image.at(0, sharp.image.height - 1)[3], 0);
        EXPECT_GT(clear, 0);
        EXPECT_GT(partly, asset.width + asset.height);
      } else {
        EXPECT_EQ(clear + partly, 0) << "photos are opaque";
      }

      const Agreement a = compare(*own.picture, hires::resample(sharp.image, asset.width, asset.height), keyed);
      EXPECT_LT(a.mean_difference, 12.0);
      EXPECT_LT(a.coverage_mismatch, 0.03);
    }
  }
}

}  // namespace
