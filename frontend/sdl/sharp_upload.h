// Resized sharper pixels made into a texture that blends as the picture itself would.
#pragma once

#include <SDL_render.h>

#include <map>
#include <vector>

#include "assets/hires/rgba_image.h"
#include "frontend/sdl/sdl_ptr.h"
#include "frontend/sdl/sharp_size.h"
#include "ui/picture.h"

namespace desktop {

// Copied 1:1 to the window, the texture covers the same pixels as the
// picture itself: a see-through bitmap shows what lies behind its
// background, any other keeps its key colour, a photo is opaque.
class SharpUpload {
 public:
  explicit SharpUpload(SDL_Renderer* renderer);

  // Rows `y` to `y + h` of the part, copied 1:1 to rows `y` on of where it shows.
  struct Band {
    TexturePtr texture;
    int y = 0, h = 0;
  };
  // A large part's texture would otherwise exist beside all its pixels for
  // a moment, the peak of the game's memory: it is made in bands of about
  // this many bytes, and the pixels of each band are handed back once copied.
  static constexpr std::size_t kBandBytes = std::size_t{512} << 10;

  // The textures of `pixels`, the premultiplied part of `size` (changed on
  // the way and, past a band, emptied), top to bottom; none when the renderer
  // cannot make them.
  std::vector<Band> textures(const SharpSize& size, hires::RgbaImage& pixels);

 private:
  SDL_Renderer* renderer_;
  SDL_BlendMode premultiplied_;  // SDL_BLENDMODE_INVALID where the renderer cannot blend premultiplied colour
  // The key colour of each bitmap drawn without its see-through.
  std::map<const ui::ImageAsset*, SDL_Color> keys_;
};

}  // namespace desktop
