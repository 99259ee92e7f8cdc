// A finger's reach: how far from a tap the nearest thing that takes it may lie, and the nearest point of an area a tap can reach.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>

#include "frontend/geometry.h"

namespace frontend {

// A fingertip's contact is about this wide: a tap lands anywhere within it.
inline constexpr double kFingerReachMm = 7.0;
// CSS pixels are 96 to the inch, whatever the device.
inline constexpr double kCssPixelsPerMm = 96.0 / 25.4;

// The reach in pixels of a screen with `pixels_per_mm` of them, at least one.
int finger_reach_px(double pixels_per_mm);

// The squared distance between two points.
std::int64_t distance2(Point a, Point b);

// The point of `area` nearest `p` within `reach` of it at which `hits`
// holds (the nearest of several, the first in rows), or none. `hits` decides
// what another thing lying over part of `area` takes.
std::optional<Point> nearest_hit(const Rect& area, Point p, int reach, const std::function<bool(Point)>& hits);

}  // namespace frontend
