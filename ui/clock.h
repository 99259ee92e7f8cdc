// Time for the timers: injected, so the simulator and the tests never read the real clock.
#pragma once

#include <chrono>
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

// The real time of the desktop game: milliseconds that never go backwards.
class SteadyClock final : public Clock {
 public:
  std::int64_t now_ms() const override {
    using namespace std::chrono;
    return duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count();
  }
};

}  // namespace ui
