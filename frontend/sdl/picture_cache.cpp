// Loading the picture textures once and looking them up by picture.
#include "frontend/sdl/picture_cache.h"

#include "frontend/sdl/picture_decoder.h"

namespace desktop {
namespace {

TexturePtr make_texture(SDL_Renderer* renderer, SDL_Surface* pixels, bool blended, SDL_ScaleMode scaling) {
  TexturePtr t(SDL_CreateTextureFromSurface(renderer, pixels));
  if (t) {
    SDL_SetTextureBlendMode(t.get(), blended ? SDL_BLENDMODE_BLEND : SDL_BLENDMODE_NONE);
    SDL_SetTextureScaleMode(t.get(), scaling);
  }
  return t;
}

}  // namespace

std::unique_ptr<PictureCache> PictureCache::load(SDL_Renderer* renderer, std::span<const ui::ImageAsset> pictures,
                                                 std::string& error) {
  auto cache = std::make_unique<PictureCache>();
  for (const ui::ImageAsset& asset : pictures) {
    DecodedPicture decoded = decode_picture(asset);
    if (!decoded.pixels) {
      error = decoded.error;
      return nullptr;
    }
    const bool bitmap = asset.format != ui::ImageFormat::Jpeg;
    // Photos are smoothed when scaled; the small bitmaps keep hard pixels.
    const SDL_ScaleMode scaling = bitmap ? SDL_ScaleModeNearest : SDL_ScaleModeLinear;
    Textures t;
    t.width = decoded.pixels->w, t.height = decoded.pixels->h;
    t.opaque = make_texture(renderer, decoded.pixels.get(), false, scaling);
    if (bitmap) {
      SurfacePtr keyed = keyed_copy(decoded.pixels.get(), key_colour(decoded.pixels.get()));
      if (keyed) t.keyed = make_texture(renderer, keyed.get(), true, scaling);
    }
    if (!t.opaque || (bitmap && !t.keyed)) {
      error = "picture " + std::string(asset.name) + " cannot be shown: " + SDL_GetError();
      return nullptr;
    }
    cache->textures_[&asset] = std::move(t);
  }
  return cache;
}

const PictureCache::Textures* PictureCache::find(const ui::ImageAsset* asset) const {
  auto it = textures_.find(asset);
  return it == textures_.end() ? nullptr : &it->second;
}

}  // namespace desktop
