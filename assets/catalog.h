// The game's pictures: every distinct image once, with its stated format and size.
#pragma once

#include <span>
#include <string_view>

#include "ui/picture.h"

namespace assets {

// Every picture of the game, in catalogue order.
std::span<const ui::ImageAsset> all();

// The picture called `name`, or nullptr when the game has none by that name.
const ui::ImageAsset* find(std::string_view name);

}  // namespace assets
