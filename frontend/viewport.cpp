// Exact integer scaling between logical points and window pixels.
#include "frontend/viewport.h"

#include <algorithm>

#include "ui/screen.h"

namespace frontend {
namespace {

std::int64_t floor_div(std::int64_t a, std::int64_t b) {
  std::int64_t q = a / b;
  if ((a % b != 0) && ((a < 0) != (b < 0))) --q;
  return q;
}

// Far-away components still give rectangles SDL can clip.
int clamp_px(std::int64_t v) {
  constexpr std::int64_t kFar = std::int64_t{1} << 24;
  return static_cast<int>(std::clamp(v, -kFar, kFar));
}

}  // namespace

Viewport::Viewport(int output_width, int output_height)
    : out_w_(std::max(output_width, 1)), out_h_(std::max(output_height, 1)) {
  // The smaller of the two fractions out_w / W and out_h / H keeps all of
  // the picture inside the window.
  const std::int64_t w = ui::kClientWidth, h = ui::kClientHeight;
  if (std::int64_t{out_w_} * h <= std::int64_t{out_h_} * w) {
    num_ = out_w_, den_ = w;
  } else {
    num_ = out_h_, den_ = h;
  }
  content_w_ = static_cast<int>(floor_div(w * num_, den_));
  content_h_ = static_cast<int>(floor_div(h * num_, den_));
  off_x_ = (out_w_ - content_w_) / 2;
  off_y_ = (out_h_ - content_h_) / 2;
}

int Viewport::x_px(std::int64_t logical_x) const { return clamp_px(off_x_ + floor_div(logical_x * num_, den_)); }

int Viewport::y_px(std::int64_t logical_y) const { return clamp_px(off_y_ + floor_div(logical_y * num_, den_)); }

Rect Viewport::rect_px(std::int64_t x, std::int64_t y, std::int64_t w, std::int64_t h) const {
  const int left = x_px(x), top = y_px(y);
  return {left, top, x_px(x + w) - left, y_px(y + h) - top};
}

int Viewport::length_px(int logical) const {
  return static_cast<int>(std::max<std::int64_t>(1, floor_div(2 * logical * num_ + den_, 2 * den_)));
}

Point Viewport::to_logical(int px, int py) const {
  // The largest x with x_px(x) <= px: floor(x * num / den) <= p  <=>  x < (p + 1) * den / num.
  auto back = [this](std::int64_t p) { return static_cast<int>(floor_div((p + 1) * den_ - 1, num_)); };
  return {back(std::int64_t{px} - off_x_), back(std::int64_t{py} - off_y_)};
}

}  // namespace frontend
