// The one rule of repeating a held direction: the step at once, a pause that keeps a tap one step, then steady steps.
#include "frontend/key_repeat.h"

#include <algorithm>

#include "ui/keys.h"

namespace frontend {

bool KeyRepeat::repeats(int vk) {
  return vk == ui::keys::kLeft || vk == ui::keys::kUp || vk == ui::keys::kRight || vk == ui::keys::kDown;
}

bool KeyRepeat::remove(int vk) {
  const auto end = held_.begin() + static_cast<std::ptrdiff_t>(count_);
  const auto at = std::find(held_.begin(), end, vk);
  if (at == end) return false;
  std::copy(at + 1, end, at);
  --count_;
  return true;
}

void KeyRepeat::down(int vk, std::int64_t now_ms) {
  if (!repeats(vk)) return;
  remove(vk);
  held_[count_++] = vk;
  next_ms_ = now_ms + kDelayMs;
}

void KeyRepeat::up(int vk, std::int64_t now_ms) {
  const bool was_repeating = count_ > 0 && held_[count_ - 1] == vk;
  if (remove(vk) && was_repeating) next_ms_ = now_ms + kDelayMs;
}

void KeyRepeat::clear() { count_ = 0; }

int KeyRepeat::take(std::int64_t now_ms) {
  next_ms_ = std::max(next_ms_ + kEveryMs, now_ms + 1);
  return held_[count_ - 1];
}

}  // namespace frontend
