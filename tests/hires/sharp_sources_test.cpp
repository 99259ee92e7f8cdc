// Every sharper version is the same drawing as the picture the game ships: shrunk back, it matches the 1x file.
#include <gtest/gtest.h>

#include <vector>

#include <cstdlib>
#include <string>

#include "assets/catalog.h"
#include "assets/motion_frames.h"
#include "assets/hires/png_pixels.h"
#include "assets/hires/resample.h"
#include "assets/hires/sharp_versions.h"
#include "assets/key_check.h"  // the picture test's pixel reader, in tests/
#include "frontend/sdl/picture_decoder.h"

namespace {

// How far a sharper version, shrunk back to the picture's own size, is from
// the picture itself, over the pixels both cover fully.
struct Agreement {
  double mean_difference = 0;  // per channel, 0 to 255
  double coverage_mismatch = 0;  // share of pixels covered by one and not the other
};

Agreement compare(const picture_test::Pixels& own, const hires::RgbaImage& shrunk, bool keyed) {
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

TEST(SharpVersions, EveryPictureAndMotionFrameHasBothVersionsOfTheSameDrawing) {
  std::vector<ui::ImageAsset> every(assets::all().begin(), assets::all().end());
  every.insert(every.end(), assets::motion_frames().begin(), assets::motion_frames().end());
  for (const ui::ImageAsset& asset : every) {
    const bool keyed = asset.format != ui::ImageFormat::Jpeg;
    const desktop::DecodedPicture decoded = desktop::decode_picture(asset);
    ASSERT_TRUE(decoded.pixels) << asset.name << ": " << decoded.error;
    const picture_test::Pixels own = picture_test::pixels_of(decoded.pixels.get());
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

      const Agreement a = compare(own, hires::resample(sharp.image, asset.width, asset.height), keyed);
      EXPECT_LT(a.mean_difference, 12.0);
      EXPECT_LT(a.coverage_mismatch, 0.03);
    }
  }
}

}  // namespace
