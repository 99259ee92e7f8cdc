// Which sharper version of a picture to draw at a size.
#pragma once

#include "ui/picture.h"

namespace hires {

// The largest factor a picture is rendered at; a screen larger still is
// drawn from this version, enlarged.
constexpr int kLargestScale = 3;

// The factor of the version to draw `asset` from when it covers
// width x height window pixels: the smallest of 1, 2 and 3 whose version is
// at least that large both ways, or kLargestScale when none is.
int scale_for(const ui::ImageAsset& asset, int width, int height);

}  // namespace hires
