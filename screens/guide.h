// The card that teaches the game: what a new player needs before the first fight, with the game's own figures.
#pragma once

#include <span>

#include "ui/layout.h"

namespace guide {

// Its lines in order, each shown in the game's language (the frontend draws the card).
std::span<const ui::NoteLine> lines();

}  // namespace guide
