// The nearest point of an area within a finger's reach: its nearest edge first, the whole reach where something covers that.
#include "frontend/finger_reach.h"

#include <algorithm>
#include <cmath>

namespace frontend {

int finger_reach_px(double pixels_per_mm) {
  if (!(pixels_per_mm > 0)) return 1;
  return std::max(1, static_cast<int>(std::lround(std::min(kFingerReachMm * pixels_per_mm, 1e6))));
}

std::int64_t distance2(Point a, Point b) {
  const std::int64_t dx = std::int64_t{a.x} - b.x, dy = std::int64_t{a.y} - b.y;
  return dx * dx + dy * dy;
}

std::optional<Point> nearest_hit(const Rect& area, Point p, int reach, const std::function<bool(Point)>& hits) {
  if (area.empty() || reach < 0) return std::nullopt;
  const std::int64_t most = std::int64_t{reach} * reach;
  const Point edge{std::clamp(p.x, area.x, area.x + area.w - 1), std::clamp(p.y, area.y, area.y + area.h - 1)};
  if (distance2(edge, p) > most) return std::nullopt;
  if (hits(edge)) return edge;
  // Something lies over the nearest point: every point of the area within reach, the nearest that hits.
  const Rect box = intersect(area, {p.x - reach, p.y - reach, 2 * reach + 1, 2 * reach + 1});
  std::optional<Point> best;
  std::int64_t best_d = most + 1;
  for (int y = box.y; y < box.y + box.h; ++y) {
    for (int x = box.x; x < box.x + box.w; ++x) {
      const Point q{x, y};
      const std::int64_t d = distance2(q, p);
      if (d < best_d && hits(q)) best = q, best_d = d;
    }
  }
  return best;
}

}  // namespace frontend
