// Resizing a premultiplied picture with a linear filter.
#pragma once

#include <optional>

#include "assets/hires/row_reader.h"
#include "assets/hires/rgba_image.h"

namespace hires {

// `source` resized to width x height. Each new pixel weighs the source pixels
// under it with a tent as wide as one new pixel (never narrower than one
// source pixel), so shrinking averages every pixel it drops and growing
// interpolates between neighbours. Working on premultiplied colour keeps
// transparent pixels from darkening the edges. At the same size it copies.
RgbaImage resample(const RgbaImage& source, int width, int height);

// Part of a picture, in its pixels.
struct Area {
  int x = 0, y = 0, w = 0, h = 0;
};

// Only `part` of `source` resized to width x height (the same pixels as that
// part of the whole result), for a large picture of which little shows.
RgbaImage resample(const RgbaImage& source, int width, int height, const Area& part);

// The same from rows read one at a time: only the rows the part needs are
// read (none past its last), and only a few are held at once. None when a
// row cannot be read.
std::optional<RgbaImage> resample(RowReader& source, int width, int height, const Area& part);

}  // namespace hires
