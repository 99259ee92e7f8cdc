// Decoding the embedded pictures: JPEG with TurboJPEG, 4 and 8 bpp BMP with SDL's loader.
#pragma once

#include <SDL_pixels.h>

#include <string>

#include "ui/picture.h"
#include "frontend/sdl/sdl_ptr.h"

namespace desktop {

struct DecodedPicture {
  SurfacePtr pixels;  // ARGB8888, fully opaque; null when decoding failed
  std::string error;  // why it failed, naming the picture
};

// Decodes a picture and checks it has the format and size the catalogue gives.
DecodedPicture decode_picture(const ui::ImageAsset& asset);

// The colour of the bottom-left pixel: a transparent bitmap leaves out every
// pixel of this colour.
SDL_Color key_colour(SDL_Surface* argb);

// A copy in which every pixel of the key colour is fully transparent (and
// black, so smooth scaling blends nothing of the key colour into the edges).
SurfacePtr keyed_copy(SDL_Surface* argb, SDL_Color key);

}  // namespace desktop
