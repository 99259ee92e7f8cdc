// Fitting the game's logical picture into the window: one scale, black bars, and mouse positions back.
#pragma once

#include <cstdint>

#include "frontend/geometry.h"

namespace frontend {

// The logical picture (ui::kClientWidth x ui::kClientHeight) scaled by one
// exact fraction to fill the window's pixels with its aspect kept, centred
// between black bars. Logical x covers the pixels from x_px(x) up to, not
// including, x_px(x + 1), so neighbouring boxes tile without gaps and every
// pixel of the picture maps back to exactly one logical point.
class Viewport {
 public:
  Viewport(int output_width, int output_height);

  int output_width() const { return out_w_; }
  int output_height() const { return out_h_; }
  // The part of the window the picture covers; black bars lie outside it.
  Rect content() const { return {off_x_, off_y_, content_w_, content_h_}; }

  int x_px(std::int64_t logical_x) const;
  int y_px(std::int64_t logical_y) const;
  Rect rect_px(std::int64_t x, std::int64_t y, std::int64_t w, std::int64_t h) const;
  // A logical length (a font height, a border) in whole pixels, at least 1.
  int length_px(int logical) const;

  // The logical point a window pixel shows; outside the content it lies
  // outside the logical picture.
  Point to_logical(int px, int py) const;

  // The scale as the fraction num / den.
  std::int64_t num() const { return num_; }
  std::int64_t den() const { return den_; }

 private:
  int out_w_, out_h_;
  std::int64_t num_ = 1, den_ = 1;
  int content_w_ = 0, content_h_ = 0;
  int off_x_ = 0, off_y_ = 0;
};

}  // namespace frontend
