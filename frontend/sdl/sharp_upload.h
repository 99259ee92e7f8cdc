// Resized sharper pixels made into a texture that blends as the picture itself would.
#pragma once

#include <SDL_render.h>

#include <map>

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

  // A texture of `pixels`, the premultiplied part of `size` (changed on the
  // way); none when the renderer cannot make it.
  TexturePtr texture(const SharpSize& size, hires::RgbaImage& pixels);

 private:
  SDL_Renderer* renderer_;
  SDL_BlendMode premultiplied_;  // SDL_BLENDMODE_INVALID where the renderer cannot blend premultiplied colour
  // The key colour of each bitmap drawn without its see-through.
  std::map<const ui::ImageAsset*, SDL_Color> keys_;
};

}  // namespace desktop
