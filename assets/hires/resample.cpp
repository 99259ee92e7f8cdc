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

bool ImageRows::read(std::uint8_t* rgba) {
  if (next_ >= image_.height) return false;
  std::copy_n(image_.at(0, next_++), std::size_t(image_.width) * 4, rgba);
  return true;
}

RgbaImage resample(const RgbaImage& source, int width, int height) {
  return resample(source, width, height, Area{0, 0, width, height});
}

RgbaImage resample(const RgbaImage& source, int width, int height, const Area& part) {
  ImageRows rows(source);
  return resample(rows, width, height, part).value_or(RgbaImage{});
}

std::optional<RgbaImage> resample(RowReader& source, int width, int height, const Area& part) {
  if (width <= 0 || height <= 0 || source.width() <= 0 || source.height() <= 0) return RgbaImage{};
  const int left = std::clamp(part.x, 0, width), top = std::clamp(part.y, 0, height);
  const int w = std::clamp(part.x + part.w, left, width) - left, h = std::clamp(part.y + part.h, top, height) - top;
  if (w == 0 || h == 0) return RgbaImage{};
  const Taps across = taps(source.width(), width), down = taps(source.height(), height);

  // Source rows are read in order and each narrowed (or widened) to the
  // part's columns; only the last `down.span` of them are kept, enough for
  // any new row, which reads rows no earlier than the row before it did.
  std::vector<std::uint8_t> in_row(std::size_t(source.width()) * 4);
  std::vector<float> ring(std::size_t(down.span) * w * 4);
  int read = 0;  // source rows read so far
  const auto narrowed = [&](int y) { return &ring[std::size_t(y % down.span) * w * 4]; };
  const auto read_through = [&](int last) {
    for (; read <= last; ++read) {
      if (!source.read(in_row.data())) return false;
      if (read < down.first[top]) continue;
      float* out = narrowed(read);
      for (int x = left; x < left + w; ++x, out += 4) {
        const float* weight = &across.weights[std::size_t(x) * across.span];
        const std::uint8_t* in = &in_row[std::size_t(across.first[x]) * 4];
        float r = 0, g = 0, b = 0, a = 0;
        for (int k = 0; k < across.count[x]; ++k, in += 4) {
          r += weight[k] * in[0], g += weight[k] * in[1], b += weight[k] * in[2], a += weight[k] * in[3];
        }
        out[0] = r, out[1] = g, out[2] = b, out[3] = a;
      }
    }
    return true;
  };

  RgbaImage result{w, h, std::vector<std::uint8_t>(std::size_t(w) * h * 4)};
  std::vector<float> line(std::size_t(w) * 4);
  for (int y = 0; y < h; ++y) {
    const int first = down.first[top + y], count = down.count[top + y];
    if (!read_through(first + count - 1)) return std::nullopt;
    std::fill(line.begin(), line.end(), 0.0f);
    const float* weight = &down.weights[std::size_t(top + y) * down.span];
    for (int k = 0; k < count; ++k) {
      const float* in = narrowed(first + k);
      for (std::size_t i = 0; i < line.size(); ++i) line[i] += weight[k] * in[i];
    }
    std::uint8_t* out = &result.bytes[std::size_t(y) * w * 4];
    for (int x = 0; x < w; ++x) {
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
