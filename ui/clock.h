// Time for the timers: injected, so the game never reads the real clock; the frontends' loop and the simulator move it.
#pragma once

#include <cstdint>

namespace ui {

class Clock {
 public:
  virtual ~Clock() = default;
  virtual std::int64_t now_ms() const = 0;
};

// A clock that moves only when told to; it never goes backwards.
class VirtualClock final : public Clock {
 public:
  std::int64_t now_ms() const override { return now_; }
  void advance_to(std::int64_t t) {
    if (t > now_) now_ = t;
  }

 private:
  std::int64_t now_ = 0;
};

}  // namespace ui
