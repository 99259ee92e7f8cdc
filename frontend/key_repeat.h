// Held directions repeat by one rule, whatever holds them: a key, the page's arrow pad, any device that reports a direction held.
#pragma once

#include <array>
#include <cstdint>

namespace frontend {

// The first step is the press itself; a direction still held kDelayMs later
// steps again, then every kEveryMs, until it is let go. Times are the game's
// own, so nothing repeats while the game is paused or over a stall. The
// newest direction held is the one that repeats; let go, the one held before
// it takes over, its next step the delay later.
//
// Only the arrows repeat: every other key does what it does once a press
// (the portal and gate tests run on any key press), and a key that stands
// for an arrow repeats by being reported as that arrow.
class KeyRepeat {
 public:
  // Longer than a tap lasts, so a tap is one step.
  static constexpr std::int64_t kDelayMs = 300;
  // 20 steps a second.
  static constexpr std::int64_t kEveryMs = 50;

  static bool repeats(int vk);

  // `vk` went down (a fresh press, not the system's repeat) at game time `now_ms`.
  void down(int vk, std::int64_t now_ms);
  // `vk` came up at game time `now_ms`.
  void up(int vk, std::int64_t now_ms);
  // Every key is up.
  void clear();

  // The game time of the next step, or -1 when nothing is held.
  std::int64_t next_at() const { return count_ > 0 ? next_ms_ : -1; }
  // The direction whose step is due at next_at(); the step after it is due
  // kEveryMs on, and never at or before `now_ms`, the game time of this one.
  int take(std::int64_t now_ms);

 private:
  // Held directions, the oldest first.
  std::array<int, 4> held_{};
  std::size_t count_ = 0;
  std::int64_t next_ms_ = -1;

  bool remove(int vk);
};

}  // namespace frontend
