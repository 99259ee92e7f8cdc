// Walking, facing and falling: the frame drawn for each sprite, from how its position and picture change and the game's clock.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "frontend/motion_frames.h"
#include "ui/screen.h"

namespace frontend {

// What a frame draws for a sprite: its own picture, or another in its place, mirrored or not.
struct SpriteLook {
  const ui::ImageAsset* picture = nullptr;  // none: the sprite's own
  bool mirrored = false;                    // left and right swapped
};

// Follows the sprites of the showing screen from one look to the next. A
// sprite that moved walks: the frames of its picture's walk take turns with
// the picture while it moves and a little after. It faces the way of its last
// horizontal move, drawn mirrored when that is not the way its picture faces.
// A sprite whose picture turns into its fallen picture falls through the
// frames of that fall first. At rest nothing changes, so nothing wakes the
// loop. Times are the game's: paused, nothing moves on.
class Motion {
 public:
  // With `reduced`, every sprite is drawn as its picture is: no motion at all.
  Motion(MotionFrames frames, bool reduced);

  // Looks at the visible pictures of `screen` (the one showing, or none) at
  // game time `now_ms`, against what the last look saw.
  void observe(const ui::Screen* screen, std::int64_t now_ms);
  // The look chosen for `sprite` by the last observe(). The component keeps
  // its picture: only what is drawn for it changes.
  SpriteLook look(const ui::Component& sprite) const;
  // While it walks or falls, the other pictures it is about to show, to be
  // kept ready.
  std::span<const ui::ImageAsset* const> coming(const ui::Component& sprite) const;
  // The game time at which a look changes though no sprite moves (a walk's
  // next frame or its end, a fall's next frame), or -1 when none will.
  std::int64_t next_change_ms() const { return next_change_; }

  bool reduced() const { return reduced_; }
  // Reduced motion asked for or let go while the game runs: from the next
  // observe() every sprite is drawn as its picture is, or starts afresh.
  void set_reduced(bool reduced);

  // Each frame of a walk shows this long.
  static constexpr std::int64_t kStepMs = 90;
  // A sprite still walks this long after it last moved: a hero moved by key
  // repeats, or an enemy by its pursuit ticks, walks on between steps.
  static constexpr std::int64_t kLingerMs = 2 * kStepMs;
  // Each frame of a fall shows this long.
  static constexpr std::int64_t kFallStepMs = 90;
  // A sprite turns round once it has gone this far (logical points) the
  // other way: an enemy jittering on the hero's corner keeps its facing.
  static constexpr int kTurnAfter = 6;
  // A move longer than this either way between two looks is a sprite placed
  // (a screen's entry, a gate): it neither walks nor turns.
  static constexpr int kJumpOver = 100;

 private:
  struct Sprite {
    const ui::Component* component = nullptr;
    std::int32_t left = 0, top = 0;
    const ui::ImageAsset* picture = nullptr;  // as last seen
    const Walk* walk = nullptr;               // that picture's walk
    std::optional<Facing> facing;             // none until it first moves sideways
    int turning = 0;                          // points gone against its facing since it last went its way
    std::int64_t walk_from = -1, moved_at = -1;
    const Fall* fall = nullptr;               // the fall showing, begun at fall_from
    std::int64_t fall_from = -1;
    SpriteLook look;
    std::vector<const ui::ImageAsset*> coming;
  };

  // The sprite followed for `c`, or nullptr: a screen has a handful.
  const Sprite* find(const ui::Component& c) const;
  void follow(Sprite& s, const ui::Component& c, std::int64_t now);
  // The sprite's look at `now`, and when it next changes (-1: never).
  std::int64_t choose_look(Sprite& s, std::int64_t now);

  MotionFrames frames_;
  bool reduced_;
  const ui::Screen* screen_ = nullptr;
  std::vector<Sprite> sprites_;
  std::int64_t next_change_ = -1;
};

}  // namespace frontend
