// Reading a decoded picture's pixels back, and finding key-coloured pixels a figure encloses.
#pragma once

#include <SDL_surface.h>

#include <vector>

#include "ui/color.h"

namespace picture_test {

using Rgb = ui::Color;

// A decoded picture's colours, top row first.
struct Pixels {
  int width = 0;
  int height = 0;
  std::vector<Rgb> colours;
  Rgb at(int x, int y) const { return colours[static_cast<std::size_t>(y) * width + x]; }
};

// The colours of an ARGB8888 surface, as the game's decoder leaves it.
Pixels pixels_of(SDL_Surface* argb);

// Key-coloured pixels that cannot reach the picture's border through other
// key-coloured pixels (4-neighbourhood): they would punch holes into the figure.
int enclosed_key_pixels(const Pixels& picture, Rgb key);

}  // namespace picture_test
