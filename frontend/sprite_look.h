// What a frame draws for a sprite: its own picture, or another in its place, mirrored or not.
#pragma once

#include <span>

#include "ui/component.h"
#include "ui/picture.h"

namespace frontend {

struct SpriteLook {
  const ui::ImageAsset* picture = nullptr;  // none: the sprite's own
  bool mirrored = false;                    // left and right swapped
};

// Chooses the look of each picture component a frame draws. The component
// keeps its picture: only what is drawn for it changes.
class SpriteLooks {
 public:
  virtual SpriteLook look(const ui::Component& sprite) const = 0;
  // The pictures the sprite's coming looks draw, to be kept ready: the rest of a walk or a fall.
  virtual std::span<const ui::ImageAsset* const> coming(const ui::Component& sprite) const = 0;

 protected:
  ~SpriteLooks() = default;
};

}  // namespace frontend
