// Every picture of the game decoded once, at start or when first needed, one texture per picture shared by all its components.
#pragma once

#include <SDL_render.h>

#include <memory>
#include <optional>
#include <span>
#include <string>
#include <unordered_map>

#include "ui/picture.h"
#include "frontend/sdl/sdl_ptr.h"

namespace desktop {

struct DecodedPicture;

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

  // The game's start: nothing is decoded before the first frame asks. A
  // worker thread decodes the pictures meanwhile, and upload_decoded() makes
  // textures of them between frames; a picture drawn before that is finished
  // on the spot.
  static std::unique_ptr<PictureCache> open_lazily(SDL_Renderer* renderer, std::span<const ui::ImageAsset> pictures);
  PictureCache();
  ~PictureCache();
  PictureCache(const PictureCache&) = delete;
  PictureCache& operator=(const PictureCache&) = delete;

  // The textures of a picture, or nullptr for one that was never loaded or
  // cannot be decoded. Lazily opened, a picture not ready yet is made now.
  const Textures* find(const ui::ImageAsset* asset) const;
  // Makes textures of what the worker has decoded; true while more are to come.
  bool upload_decoded() const;
  // One of this cache's textures scaled to w x h once, kept for the frames
  // that follow until another size is asked for; nullptr when the renderer
  // cannot draw into a texture.
  SDL_Texture* scaled(SDL_Texture* texture, int w, int h) const;

 private:
  struct Worker;
  // The textures of a decoded picture; says why in `error` when it has none.
  static std::optional<Textures> make_textures(SDL_Renderer* renderer, const ui::ImageAsset& asset,
                                               std::string& error);
  static std::optional<Textures> upload(SDL_Renderer* renderer, const ui::ImageAsset& asset,
                                        DecodedPicture& decoded, std::string& error);
  void keep(const ui::ImageAsset& asset, std::optional<Textures> textures, const std::string& error) const;

  // Filled as pictures are needed: the cache is the same set of pictures
  // whether or not a texture has been made yet.
  mutable std::unordered_map<const ui::ImageAsset*, Textures> textures_;
  struct Scaled {
    int w = 0, h = 0;
    TexturePtr texture;
  };
  // By the texture scaled: one size each, the size last drawn.
  mutable std::unordered_map<SDL_Texture*, Scaled> scaled_;
  SDL_Renderer* renderer_ = nullptr;
  std::unique_ptr<Worker> worker_;
};

}  // namespace desktop
