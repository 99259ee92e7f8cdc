// The frames the frontends draw in place of a sprite's picture while it walks or falls (motion.txt).
#pragma once

#include <span>

#include "ui/picture.h"

namespace assets {

// Every frame of motion.txt, in its order. The screens' lookup (find) knows
// none of them: only a frontend draws them.
std::span<const ui::ImageAsset> motion_frames();

}  // namespace assets
