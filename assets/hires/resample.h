// Resizing a premultiplied picture with a linear filter.
#pragma once

#include "assets/hires/rgba_image.h"

namespace hires {

// `source` resized to width x height. Each new pixel weighs the source pixels
// under it with a tent as wide as one new pixel (never narrower than one
// source pixel), so shrinking averages every pixel it drops and growing
// interpolates between neighbours. Working on premultiplied colour keeps
// transparent pixels from darkening the edges. At the same size it copies.
RgbaImage resample(const RgbaImage& source, int width, int height);

}  // namespace hires
