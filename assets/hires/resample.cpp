// A separable tent filter: rows first into floats, then columns into bytes.
#include "assets/hires/resample.h"

#include <algorithm>
#include <cmath>

namespace hires {
namespace {

// For each new pixel along one axis, the first source pixel it reads and
// the weights of the following ones, which add up to one.
struct Taps {
  std::vector<int> first;
  std::vector<int> count;
  std::vector<float> weights;  // `span` per new pixel
  int span = 0;
};

Taps taps(int from, int to) {
  const double ratio = double(from) / to;
  const double radius = std::max(ratio, 1.0);
  Taps t;
  t.span = static_cast<int>(std::ceil(radius)) * 2 + 1;
  t.first.resize(to);
  t.count.resize(to);
  t.weights.assign(std::size_t(to) * t.span, 0.0f);
  for (int i = 0; i < to; ++i) {
    const double centre = (i + 0.5) * ratio - 0.5;
    const int lo = std::max(0, static_cast<int>(std::floor(centre - radius)) + 1);
    const int hi = std::min(from - 1, static_cast<int>(std::ceil(centre + radius)) - 1);
    double sum = 0;
    float* w = &t.weights[std::size_t(i) * t.span];
    int n = 0;
    for (int j = lo; j <= hi && n < t.span; ++j, ++n) {
      w[n] = static_cast<float>(std::max(0.0, 1.0 - std::abs(j - centre) / radius));
      sum += w[n];
    }
    if (sum <= 0) {  // the centre lies past the edge: take the nearest pixel
      const int nearest = std::clamp(static_cast<int>(std::lround(centre)), 0, from - 1);
      t.first[i] = nearest, t.count[i] = 1, w[0] = 1.0f;
      continue;
    }
    for (int k = 0; k < n; ++k) w[k] = static_cast<float>(w[k] / sum);
    t.first[i] = lo, t.count[i] = n;
  }
  return t;
}

}  // namespace

RgbaImage resample(const RgbaImage& source, int width, int height) {
  if (width <= 0 || height <= 0 || source.width <= 0 || source.height <= 0) return RgbaImage{};
  if (width == source.width && height == source.height) return source;
  const Taps across = taps(source.width, width), down = taps(source.height, height);

  // Rows: every source row narrowed (or widened) to `width`.
  std::vector<float> rows(std::size_t(source.height) * width * 4);
  for (int y = 0; y < source.height; ++y) {
    float* out = &rows[std::size_t(y) * width * 4];
    for (int x = 0; x < width; ++x, out += 4) {
      const float* w = &across.weights[std::size_t(x) * across.span];
      const std::uint8_t* in = source.at(across.first[x], y);
      float r = 0, g = 0, b = 0, a = 0;
      for (int k = 0; k < across.count[x]; ++k, in += 4) {
        r += w[k] * in[0], g += w[k] * in[1], b += w[k] * in[2], a += w[k] * in[3];
      }
      out[0] = r, out[1] = g, out[2] = b, out[3] = a;
    }
  }

  RgbaImage result{width, height, std::vector<std::uint8_t>(std::size_t(width) * height * 4)};
  std::vector<float> line(std::size_t(width) * 4);
  for (int y = 0; y < height; ++y) {
    std::fill(line.begin(), line.end(), 0.0f);
    const float* w = &down.weights[std::size_t(y) * down.span];
    for (int k = 0; k < down.count[y]; ++k) {
      const float* in = &rows[std::size_t(down.first[y] + k) * width * 4];
      for (std::size_t i = 0; i < line.size(); ++i) line[i] += w[k] * in[i];
    }
    std::uint8_t* out = &result.bytes[std::size_t(y) * width * 4];
    for (int x = 0; x < width; ++x) {
      const float* p = &line[std::size_t(x) * 4];
      const auto a = static_cast<std::uint8_t>(std::clamp(std::lround(p[3]), 0L, 255L));
      out[x * 4 + 3] = a;
      // Rounding must not leave colour brighter than its alpha allows.
      for (int c = 0; c < 3; ++c) {
        out[x * 4 + c] = static_cast<std::uint8_t>(std::clamp(std::lround(p[c]), 0L, long{a}));
      }
    }
  }
  return result;
}

}  // namespace hires
