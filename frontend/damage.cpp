// Comparing two frames command by command, in drawing order, to find the rectangles that changed.
#include "frontend/damage.h"

#include <algorithm>
#include <cstdint>

namespace frontend {
namespace {

// A drawing command with the clip it is drawn under and the pixels it can touch.
struct Painted {
  const DrawCommand* command;
  Rect clip;
  Rect area;
  bool repainted = false;  // equal to no other
  bool operator==(const Painted& o) const {
    return !repainted && !o.repainted && clip == o.clip && *command == *o.command;
  }
};

// A text's glyphs may lean a little past the box its measure gives.
constexpr int kTextSlack = 2;

std::vector<Painted> painted(const DrawList& list, TextMeasure& texts,
                             std::span<const ui::ImageAsset* const> repainted) {
  const Rect whole{0, 0, list.width, list.height};
  Rect clip = whole;
  std::vector<Painted> out;
  out.reserve(list.commands.size());
  for (const DrawCommand& c : list.commands) {
    switch (c.op) {
      case Op::Clear:
        clip = whole;
        out.push_back({&c, clip, whole});
        break;
      case Op::Clip:
        clip = intersect(c.rect, whole);
        break;
      case Op::Fill:
        out.push_back({&c, clip, intersect(c.rect, clip)});
        break;
      case Op::Picture:
      case Op::Shape:
        out.push_back({&c, clip, intersect(c.rect, clip),
                       std::find(repainted.begin(), repainted.end(), c.picture) != repainted.end()});
        break;
      case Op::Keep:  // draws nothing
        break;
      case Op::Text: {
        const Point size = texts.measure(c.text, c.face, c.size);
        const Rect at{align_text(c.rect.x, c.rect.w, size.x, c.h) + c.shift.x - kTextSlack,
                      align_text(c.rect.y, c.rect.h, size.y, c.v) + c.shift.y - kTextSlack, size.x + 2 * kTextSlack,
                      size.y + 2 * kTextSlack};
        out.push_back({&c, clip, intersect(at, clip)});
        break;
      }
    }
  }
  return out;
}

Rect bounding(const Rect& a, const Rect& b) {
  const int l = std::min(a.x, b.x), t = std::min(a.y, b.y);
  const int r = std::max(a.x + a.w, b.x + b.w), bottom = std::max(a.y + a.h, b.y + b.h);
  return {l, t, r - l, bottom - t};
}

std::int64_t area(const Rect& r) { return r.empty() ? 0 : std::int64_t{r.w} * r.h; }

}  // namespace

std::vector<Rect> damage(const DrawList& before, const DrawList& after, TextMeasure& texts,
                         std::span<const ui::ImageAsset* const> repainted) {
  const Rect whole{0, 0, after.width, after.height};
  if (before.width != after.width || before.height != after.height) return {whole};
  const std::vector<Painted> a = painted(before, texts, repainted), b = painted(after, texts, repainted);
  // The table below grows with both lengths; lists far longer than any screen's are simply redrawn.
  constexpr std::size_t kLongest = 4000;
  if (a.size() > kLongest || b.size() > kLongest) return {whole};
  // The longest run both lists share in order: every command outside it was
  // added, removed or moved past another, and repaints its area.
  const std::size_t n = a.size(), m = b.size();
  std::vector<std::uint16_t> common((n + 1) * (m + 1), 0);
  const auto at = [&](std::size_t i, std::size_t j) -> std::uint16_t& { return common[i * (m + 1) + j]; };
  for (std::size_t i = n; i-- > 0;) {
    for (std::size_t j = m; j-- > 0;) {
      at(i, j) = a[i] == b[j] ? static_cast<std::uint16_t>(at(i + 1, j + 1) + 1) : std::max(at(i + 1, j), at(i, j + 1));
    }
  }
  std::vector<Rect> changed;
  const auto add = [&changed](const Rect& r) {
    if (!r.empty()) changed.push_back(r);
  };
  std::size_t i = 0, j = 0;
  while (i < n && j < m) {
    if (a[i] == b[j]) {
      ++i, ++j;
    } else if (at(i + 1, j) >= at(i, j + 1)) {
      add(a[i++].area);
    } else {
      add(b[j++].area);
    }
  }
  while (i < n) add(a[i++].area);
  while (j < m) add(b[j++].area);

  // Overlapping rectangles become one, so no pixel is drawn twice.
  for (bool merged = true; merged;) {
    merged = false;
    for (std::size_t x = 0; x < changed.size() && !merged; ++x) {
      for (std::size_t y = x + 1; y < changed.size() && !merged; ++y) {
        if (!intersect(changed[x], changed[y]).empty()) {
          changed[x] = bounding(changed[x], changed[y]);
          changed.erase(changed.begin() + static_cast<std::ptrdiff_t>(y));
          merged = true;
        }
      }
    }
  }
  std::int64_t total = 0;
  for (const Rect& r : changed) total += area(r);
  // Past half the output, one whole redraw costs less than many pieces.
  if (total * 2 > area(whole)) return {whole};
  return changed;
}

}  // namespace frontend
