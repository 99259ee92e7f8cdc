// The game's pictures as textures: made when a frame first draws them, let go when the showing screens no longer do.
#pragma once

#include <SDL_render.h>

#include <cstddef>
#include <cstdint>
#include <limits>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <unordered_map>

#include "ui/picture.h"
#include "frontend/sdl/sdl_ptr.h"
#include "frontend/sdl/shapes.h"

namespace desktop {


class PictureCache {
 public:
  struct Textures {
    TexturePtr opaque;
    TexturePtr keyed;  // bitmaps only: the key colour left out
    int width = 0, height = 0;
  };

  // Decodes each picture and makes its textures on `renderer`, all kept for
  // good. On the first picture that fails, returns nullptr and says why in
  // `error`.
  static std::unique_ptr<PictureCache> load(SDL_Renderer* renderer, std::span<const ui::ImageAsset> pictures,
                                            std::string& error);

  // The game's start: nothing is decoded before a frame draws it. Between
  // frames, the pictures the last frame did not draw are let go, the least
  // recently drawn first, while all held take more than `budget_bytes`:
  // going back to the screen just left costs nothing, yet only about one
  // screen's pictures are held.
  static std::unique_ptr<PictureCache> open_lazily(SDL_Renderer* renderer, std::span<const ui::ImageAsset> pictures,
                                                   std::size_t budget_bytes = kBudgetBytes);
  static constexpr std::size_t kBudgetBytes = std::size_t{2} << 20;

  // Also makes these when first drawn, as a lazily opened cache does: the
  // pictures the frontend draws of its own accord (the motion frames).
  void know(std::span<const ui::ImageAsset> more);

  PictureCache();
  ~PictureCache();
  PictureCache(const PictureCache&) = delete;
  PictureCache& operator=(const PictureCache&) = delete;

  // The textures of a picture, drawn in this frame; nullptr for one that is
  // not in the cache or cannot be decoded. Lazily opened, a picture not held
  // is made now.
  const Textures* find(const ui::ImageAsset* asset);
  // Counts `asset` as drawn in this frame without making it: a frame redrawn
  // in pieces still shows the pictures outside them.
  void keep(const ui::ImageAsset* asset);
  // Whether the textures of `asset` are made and held now.
  bool holds(const ui::ImageAsset* asset) const { return held_.count(asset) != 0; }
  // Lets go of the textures of `asset` now, budget or not: a stand-in whose
  // sharper version has come is not drawn again, and would otherwise stay
  // beside it until the budget pushes it out.
  void let_go(const ui::ImageAsset* asset);
  // Ends a frame: lets go of what the budget has no room for.
  void end_frame();
  // Bytes of texture pixels held now, stretched copies included.
  std::size_t held_bytes() const { return bytes_; }

  // One of this cache's textures scaled to w x h once, kept for the frames
  // that follow until another size is asked for or its picture is let go;
  // nullptr when the renderer cannot draw into a texture.
  SDL_Texture* scaled(SDL_Texture* texture, int w, int h);

  // The shape of a picture, or its edge, as a texture for a colour and an
  // alpha mod (see ShapeCache); nullptr when it cannot be made.
  SDL_Texture* shape(const ui::ImageAsset* asset, bool keyed, bool ring);

 private:
  // The textures of a decoded picture; says why in `error` when it has none.
  static std::optional<Textures> make_textures(SDL_Renderer* renderer, const ui::ImageAsset& asset,
                                               std::string& error);
  void let_go(const Textures& t);

  struct Held {
    Textures textures;
    std::size_t bytes = 0;
    std::uint64_t last_frame = 0;
  };
  struct Scaled {
    int w = 0, h = 0;
    TexturePtr texture;
  };
  std::unordered_map<const ui::ImageAsset*, Held> held_;
  // By the texture scaled: one size each, the size last drawn.
  std::unordered_map<SDL_Texture*, Scaled> scaled_;
  SDL_Renderer* renderer_ = nullptr;
  // Lazily opened: the pictures that may be made, and those that failed.
  std::unordered_map<const ui::ImageAsset*, bool> known_;
  std::size_t budget_ = std::numeric_limits<std::size_t>::max();
  std::size_t bytes_ = 0;
  std::uint64_t frame_ = 0;
  ShapeCache shapes_;
};

}  // namespace desktop
