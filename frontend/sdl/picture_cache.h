// Every picture of the game decoded once at start, one texture per picture shared by all its components.
#pragma once

#include <SDL_render.h>

#include <memory>
#include <span>
#include <string>
#include <unordered_map>

#include "ui/picture.h"
#include "frontend/sdl/sdl_ptr.h"

namespace desktop {

class PictureCache {
 public:
  struct Textures {
    TexturePtr opaque;
    TexturePtr keyed;  // bitmaps only: the key colour left out
    int width = 0, height = 0;
  };

  // Decodes each picture and makes its textures on `renderer`. On the first
  // picture that fails, returns nullptr and says why in `error`.
  static std::unique_ptr<PictureCache> load(SDL_Renderer* renderer, std::span<const ui::ImageAsset> pictures,
                                            std::string& error);

  // The textures of a picture, or nullptr for one that was never loaded.
  const Textures* find(const ui::ImageAsset* asset) const;

 private:
  std::unordered_map<const ui::ImageAsset*, Textures> textures_;
};

}  // namespace desktop
