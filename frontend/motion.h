// Where sprites come to life: the picture a hero or an enemy shows in a frame, in place of the one the rules gave it.
#pragma once

#include <cstdint>

#include "frontend/cues.h"
#include "ui/component.h"
#include "ui/picture.h"

namespace frontend {

// Told of every cue (a sprite that moved, an enemy that fell), a motion
// chooses what each sprite shows at a moment: a step of a walk, a turn, a
// fall. The model's picture stays the one the rules set; only the frame is
// drawn with another. Without a motion every sprite shows its own picture.
class Motion : public CueListener {
 public:
  // What `sprite` shows at game time `now_ms`: its own picture, or nullptr
  // for that, or a picture of its motion.
  virtual const ui::ImageAsset* look(const ui::Component& sprite, std::int64_t now_ms) const = 0;
  // The game time of the next change of a motion under way, or -1 when
  // nothing moves by itself.
  virtual std::int64_t next_change_ms(std::int64_t now_ms) const = 0;
};

}  // namespace frontend
