// Which sharper version of a picture to draw at a size, and its embedded PNG file.
#pragma once

#include <span>

#include "assets/hires/scale.h"
#include "ui/picture.h"

namespace hires {

// The PNG file of `asset` rendered `scale` (2 or 3) times as large; empty
// for any other factor or a picture the game does not have.
std::span<const unsigned char> sharp_png(const ui::ImageAsset& asset, int scale);

}  // namespace hires
