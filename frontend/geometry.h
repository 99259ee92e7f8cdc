// Points and rectangles in whole pixels or logical points, shared by the frame builder, input and the backends.
#pragma once

namespace frontend {

struct Point {
  int x = 0, y = 0;
  friend bool operator==(const Point&, const Point&) = default;
};

struct Rect {
  int x = 0, y = 0, w = 0, h = 0;
  bool empty() const { return w <= 0 || h <= 0; }
  bool contains(Point p) const { return p.x >= x && p.x < x + w && p.y >= y && p.y < y + h; }
  friend bool operator==(const Rect&, const Rect&) = default;
};

// The overlap of two rectangles; empty when they are apart.
inline Rect intersect(const Rect& a, const Rect& b) {
  const int l = a.x > b.x ? a.x : b.x, t = a.y > b.y ? a.y : b.y;
  const int r = a.x + a.w < b.x + b.w ? a.x + a.w : b.x + b.w;
  const int bottom = a.y + a.h < b.y + b.h ? a.y + a.h : b.y + b.h;
  return {l, t, r - l, bottom - t};
}

}  // namespace frontend
