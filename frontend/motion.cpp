// Following each sprite from look to look: its walk, its facing and its fall.
#include "frontend/motion.h"

#include <algorithm>
#include <cstddef>
#include <cstdlib>
#include <utility>

namespace frontend {
namespace {

// The earlier of two moments, where -1 is never.
std::int64_t earlier(std::int64_t a, std::int64_t b) {
  if (a < 0) return b;
  if (b < 0) return a;
  return std::min(a, b);
}

}  // namespace

Motion::Motion(MotionFrames frames, bool reduced) : frames_(std::move(frames)), reduced_(reduced) {}

void Motion::set_reduced(bool reduced) {
  reduced_ = reduced;
  sprites_.clear();
  screen_ = nullptr;
  next_change_ = -1;
}

void Motion::observe(const ui::Screen* screen, std::int64_t now_ms) {
  next_change_ = -1;
  if (reduced_ || frames_.empty()) return;
  // Another screen's sprites start afresh: none of them was seen moving.
  if (screen != screen_) {
    sprites_.clear();
    screen_ = screen;
  }
  if (!screen) return;
  // A sprite hidden since is forgotten: shown again, it starts afresh.
  std::erase_if(sprites_, [](const Sprite& s) { return !s.component->visible; });
  for (Sprite& s : sprites_) {
    follow(s, *s.component, now_ms);
    next_change_ = earlier(next_change_, choose_look(s, now_ms));
  }
  for (const ui::Component* c : screen->drawing_order()) {
    if (c->kind != ui::Kind::Picture || !c->visible || find(*c)) continue;
    // Only a sprite that can walk is followed; its first look is its picture.
    const ui::ImageAsset* picture = c->picture.asset();
    const Walk* walk = picture ? frames_.walk(picture->name) : nullptr;
    if (!walk) continue;
    Sprite& s = sprites_.emplace_back();
    s.component = c, s.left = c->left, s.top = c->top, s.picture = picture, s.walk = walk;
  }
}

const Motion::Sprite* Motion::find(const ui::Component& c) const {
  for (const Sprite& s : sprites_) {
    if (s.component == &c) return &s;
  }
  return nullptr;
}

void Motion::follow(Sprite& s, const ui::Component& c, std::int64_t now) {
  const ui::ImageAsset* picture = c.picture.asset();
  if (picture != s.picture) {
    s.fall = s.picture && picture ? frames_.fall(s.picture->name, picture->name) : nullptr;
    s.fall_from = now;
    s.picture = picture;
    s.walk = picture ? frames_.walk(picture->name) : nullptr;
  }
  const std::int64_t dx = std::int64_t{c.left} - s.left, dy = std::int64_t{c.top} - s.top;
  s.left = c.left, s.top = c.top;
  if (dx == 0 && dy == 0) return;
  if (std::abs(dx) > kJumpOver || std::abs(dy) > kJumpOver) {
    s.turning = 0;
    return;
  }
  if (s.moved_at < 0 || now - s.moved_at >= kLingerMs) s.walk_from = now;
  s.moved_at = now;
  if (dx == 0) return;
  const Facing way = dx < 0 ? Facing::Left : Facing::Right;
  if (!s.facing || way == *s.facing) {
    s.facing = way;
    s.turning = 0;
  } else if ((s.turning += static_cast<int>(std::abs(dx))) >= kTurnAfter) {
    s.facing = way;
    s.turning = 0;
  }
}

std::int64_t Motion::choose_look(Sprite& s, std::int64_t now) {
  s.look = {};
  s.coming.clear();
  if (s.fall) {
    const std::int64_t step = (now - s.fall_from) / kFallStepMs;
    if (step < static_cast<std::int64_t>(s.fall->frames.size())) {
      const auto at = s.fall->frames.begin() + static_cast<std::ptrdiff_t>(step);
      s.look.picture = *at;
      s.coming.assign(at + 1, s.fall->frames.end());
      s.coming.push_back(s.picture);
      return s.fall_from + (step + 1) * kFallStepMs;
    }
    s.fall = nullptr;  // down: the fallen picture from now on
  }
  if (!s.walk) return -1;
  s.look.mirrored = s.facing && *s.facing != s.walk->faces;
  if (s.moved_at < 0 || now - s.moved_at >= kLingerMs) return -1;  // at rest
  s.coming = s.walk->frames;
  s.coming.push_back(s.picture);
  // The walk's frames take turns with the picture itself.
  const std::int64_t step = (now - s.walk_from) / kStepMs;
  const std::int64_t turn = step % (2 * static_cast<std::int64_t>(s.walk->frames.size()));
  if (turn % 2 == 0) s.look.picture = s.walk->frames[static_cast<std::size_t>(turn / 2)];
  return std::min(s.walk_from + (step + 1) * kStepMs, s.moved_at + kLingerMs);
}

SpriteLook Motion::look(const ui::Component& sprite) const {
  const Sprite* s = find(sprite);
  return s ? s->look : SpriteLook{};
}

std::span<const ui::ImageAsset* const> Motion::coming(const ui::Component& sprite) const {
  const Sprite* s = find(sprite);
  if (!s) return {};
  return s->coming;
}

}  // namespace frontend
