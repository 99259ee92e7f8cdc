// Resampling: colour survives any size change, thin details are averaged in rather than dropped, edges stay clean.
#include "assets/hires/resample.h"

#include <gtest/gtest.h>

namespace {

hires::RgbaImage filled(int w, int h, std::array<std::uint8_t, 4> premultiplied) {
  hires::RgbaImage image{w, h, {}};
  for (int i = 0; i < w * h; ++i) image.bytes.insert(image.bytes.end(), premultiplied.begin(), premultiplied.end());
  return image;
}

void put(hires::RgbaImage& image, int x, int y, std::array<std::uint8_t, 4> p) {
  std::copy(p.begin(), p.end(), image.bytes.begin() + (std::size_t(y) * image.width + x) * 4);
}

TEST(Resample, TheSameSizeIsAnExactCopy) {
  hires::RgbaImage source = filled(3, 2, {0, 0, 0, 0});
  put(source, 1, 0, {10, 20, 30, 40});
  put(source, 2, 1, {255, 0, 9, 255});
  EXPECT_EQ(hires::resample(source, 3, 2).bytes, source.bytes);
}

TEST(Resample, AnEvenColourStaysExactlyTheSameAtAnySize) {
  const hires::RgbaImage source = filled(100, 60, {90, 45, 9, 180});
  const std::pair<int, int> sizes[] = {{50, 30}, {72, 43}, {145, 87}, {300, 180}, {1, 1}, {100, 61}};
  for (auto [w, h] : sizes) {
    SCOPED_TRACE(std::to_string(w) + " x " + std::to_string(h));
    const hires::RgbaImage out = hires::resample(source, w, h);
    ASSERT_EQ(out.width, w);
    ASSERT_EQ(out.height, h);
    EXPECT_EQ(out.bytes, filled(w, h, {90, 45, 9, 180}).bytes);
  }
}

TEST(Resample, AThinLineShrinksIntoAFainterLineWhereItWas) {
  // One opaque column at x = 10 of 30, shrunk to a third: each row keeps a
  // third of its coverage, centred on x = 3 (nearest sampling would keep all
  // or nothing of it).
  hires::RgbaImage source = filled(30, 30, {0, 0, 0, 0});
  for (int y = 0; y < 30; ++y) put(source, 10, y, {255, 255, 255, 255});
  const hires::RgbaImage out = hires::resample(source, 10, 10);
  for (int y = 0; y < 10; ++y) {
    int total = 0, brightest = 0;
    for (int x = 0; x < 10; ++x) {
      total += out.at(x, y)[3];
      if (out.at(x, y)[3] > out.at(brightest, y)[3]) brightest = x;
    }
    EXPECT_NEAR(total, 85, 2) << "row " << y;
    EXPECT_EQ(brightest, 3) << "row " << y;
  }
}

TEST(Resample, EdgesOfAFigureKeepItsColourAndOnlyFade) {
  // A white disc on nothing: every partly covered pixel must still be white
  // once its alpha is divided out, at a smaller and at a larger size.
  hires::RgbaImage source = filled(40, 40, {0, 0, 0, 0});
  for (int y = 0; y < 40; ++y) {
    for (int x = 0; x < 40; ++x) {
      if ((x - 20) * (x - 20) + (y - 20) * (y - 20) < 15 * 15) put(source, x, y, {255, 255, 255, 255});
    }
  }
  for (int size : {29, 57}) {
    const hires::RgbaImage out = hires::resample(source, size, size);
    int partly = 0;
    for (int y = 0; y < size; ++y) {
      for (int x = 0; x < size; ++x) {
        const std::uint8_t* p = out.at(x, y);
        if (p[3] == 0) {
          EXPECT_EQ(p[0] + p[1] + p[2], 0);
          continue;
        }
        partly += p[3] < 255;
        for (int c = 0; c < 3; ++c) EXPECT_GE(p[c] * 255 / p[3], 252) << x << ", " << y;
      }
    }
    EXPECT_GT(partly, size) << "the edge should be smooth";
  }
}

}  // namespace

namespace {

TEST(Resample, APartIsThatPartOfTheWhole) {
  // Something in every pixel, so any shifted row or column shows.
  hires::RgbaImage source{37, 23, {}};
  for (int i = 0; i < 37 * 23; ++i) {
    const auto v = static_cast<std::uint8_t>(i * 7);
    source.bytes.insert(source.bytes.end(), {static_cast<std::uint8_t>(v / 2), v, v, 255});
  }
  const std::pair<int, int> sizes[] = {{37, 23}, {29, 17}, {53, 31}};
  const hires::Area parts[] = {{0, 0, 5, 5}, {3, 4, 10, 7}, {20, 9, 100, 100}, {-2, -1, 6, 6}};
  for (auto [w, h] : sizes) {
    const hires::RgbaImage whole = hires::resample(source, w, h);
    for (const hires::Area& part : parts) {
      SCOPED_TRACE(std::to_string(w) + " x " + std::to_string(h) + " from " + std::to_string(part.x) + ", " +
                   std::to_string(part.y));
      const hires::RgbaImage piece = hires::resample(source, w, h, part);
      const int left = std::max(part.x, 0), top = std::max(part.y, 0);
      ASSERT_EQ(piece.width, std::min(part.x + part.w, w) - left);
      ASSERT_EQ(piece.height, std::min(part.y + part.h, h) - top);
      for (int y = 0; y < piece.height; ++y) {
        for (int x = 0; x < piece.width; ++x) {
          ASSERT_TRUE(std::equal(piece.at(x, y), piece.at(x, y) + 4, whole.at(left + x, top + y))) << x << ", " << y;
        }
      }
    }
  }
}

// Hands over a picture's rows, counting them; fails from row `broken` on.
struct CountedRows final : hires::RowReader {
  hires::ImageRows rows;
  int read_so_far = 0, broken;
  CountedRows(const hires::RgbaImage& image, int broken_at) : rows(image), broken(broken_at) {}
  int width() const override { return rows.width(); }
  int height() const override { return rows.height(); }
  bool read(std::uint8_t* rgba) override { return read_so_far++ < broken && rows.read(rgba); }
};

TEST(Resample, RowsReadInTurnGiveTheSamePixelsAndNoneBeyondThoseNeeded) {
  hires::RgbaImage source{37, 23, {}};
  for (int i = 0; i < 37 * 23; ++i) {
    const auto v = static_cast<std::uint8_t>(i * 11);
    source.bytes.insert(source.bytes.end(), {v, static_cast<std::uint8_t>(v / 3), v, 255});
  }
  struct Case {
    int w, h;
    hires::Area part;
    bool reads_all;
  };
  const Case cases[] = {
      {29, 17, {0, 0, 5, 5}, false},    // shrunk, the top corner
      {53, 31, {3, 4, 10, 7}, false},   // grown, a middle part
      {74, 46, {10, 40, 30, 6}, true},  // twice as large, the bottom rows
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.w) + " x " + std::to_string(c.h));
    CountedRows rows(source, 1000);
    const std::optional<hires::RgbaImage> streamed = hires::resample(rows, c.w, c.h, c.part);
    ASSERT_TRUE(streamed.has_value());
    const hires::RgbaImage whole = hires::resample(source, c.w, c.h, c.part);
    EXPECT_EQ(streamed->width, whole.width);
    EXPECT_EQ(streamed->height, whole.height);
    EXPECT_EQ(streamed->bytes, whole.bytes);
    if (c.reads_all) {
      EXPECT_EQ(rows.read_so_far, 23);
    } else {
      EXPECT_LT(rows.read_so_far, 23) << "rows below the part are never read";
    }
  }
  CountedRows broken(source, 10);
  EXPECT_FALSE(hires::resample(broken, 37, 23, {0, 0, 37, 23}).has_value()) << "a row that cannot be read";
}

}  // namespace
