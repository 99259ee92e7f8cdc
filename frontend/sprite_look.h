// What a frame draws for a sprite: its own picture, or another in its place, mirrored or not.
#pragma once

#include "ui/component.h"
#include "ui/picture.h"

namespace frontend {

struct SpriteLook {
  const ui::ImageAsset* picture = nullptr;  // none: the sprite's own
  bool mirrored = false;                    // left and right swapped

  friend bool operator==(const SpriteLook&, const SpriteLook&) = default;
};

// Chooses the look of each picture component a frame draws. The component
// keeps its picture: only what is drawn for it changes.
class SpriteLooks {
 public:
  virtual SpriteLook look(const ui::Component& sprite) const = 0;

 protected:
  ~SpriteLooks() = default;
};

}  // namespace frontend
