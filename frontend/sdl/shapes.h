// A picture's shape, or the edge of it, as a texture laid in any colour: the flash of a sprite struck, the outline of a hero covered.
#pragma once

#include <SDL_render.h>

#include <cstddef>
#include <cstdint>
#include <unordered_map>

#include "frontend/sdl/picture_decoder.h"
#include "frontend/sdl/sdl_ptr.h"
#include "ui/picture.h"

namespace desktop {

// White where the shape is, clear elsewhere, at the picture's own size: its
// pixels that are not of the key colour (all of them unless `keyed`), or with
// `ring` only those of them within frontend::kRingWidth pixels of one that is,
// or of the picture's border.
SurfacePtr shape_mask(SDL_Surface* argb, bool keyed, bool ring);

class ShapeCache {
 public:
  using Decoder = DecodedPicture (*)(const ui::ImageAsset&);
  // The shape's texture, scaled by nearest pixels and blended by its alpha
  // (so a colour and an alpha mod lay it in any colour), made from the
  // picture `decode` gives the first time; nullptr when the picture cannot be
  // decoded or memory runs out.
  SDL_Texture* find(SDL_Renderer* renderer, const ui::ImageAsset& asset, bool keyed, bool ring, Decoder decode);
  // Ends a frame: past the budget, what this frame did not draw goes.
  void end_frame();

  // The hero's and an arena's sprites fit; a boss's flash, a large picture
  // drawn for a tenth of a second now and then, is made again each time.
  static constexpr std::size_t kBudgetBytes = std::size_t{256} << 10;

 private:
  struct Key {
    const ui::ImageAsset* asset;
    bool keyed, ring;
    friend bool operator==(const Key&, const Key&) = default;
  };
  struct Hash {
    std::size_t operator()(const Key& k) const {
      return std::hash<const void*>()(k.asset) * 4 + (k.keyed ? 2 : 0) + (k.ring ? 1 : 0);
    }
  };
  struct Held {
    TexturePtr texture;  // null for a picture that could not be made: not tried again
    std::size_t bytes = 0;
    std::uint64_t last_frame = 0;
  };
  std::unordered_map<Key, Held, Hash> held_;
  std::size_t bytes_ = 0;
  std::uint64_t frame_ = 0;
};

}  // namespace desktop
