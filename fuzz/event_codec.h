// The fuzzer's input format: a byte string read as a sequence of player events.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <vector>

namespace fuzz {

// Every event starts with one byte whose low six bits pick its kind from
// kKindOf, where the cheap events have more values than the long waits (a
// wait of minutes plays tens of thousands of ticks); the bytes that follow are
// its arguments, little-endian. Missing argument bytes at the end of the
// input read as zero, so every byte string is valid.
enum class EventKind : std::uint8_t {
  Key,             // 1 byte: any virtual-key code
  Walk,            // 1 byte: arrow (low 2 bits) pressed 1..64 times (the rest)
  ClickPoint,      // 2 x int16: x, y anywhere, off the screen included
  ClickComponent,  // 1 byte: the showing screen's component by creation index
  Menu,            // 1 byte: the showing screen's menu item by index
  Hover,           // 2 x int16: x, y
  WaitShort,       // 1 byte: 0..2550 ms in steps of 10
  WaitLong,        // 3 bytes: up to kLongestWaitMs, spread evenly over the powers of two (long_wait_ms)
  Dismiss,         // closes the open message box
  CloseWindow,     // the window's close control
};
inline constexpr int kKinds = 10;

// How many of the 64 values of the first byte each kind gets.
inline constexpr int kShares[kKinds] = {10, 14, 8, 12, 4, 4, 6, 1, 4, 1};

// Values 0..9 name the kinds in order; the rest are dealt out by share.
inline constexpr auto kKindOf = [] {
  std::array<EventKind, 64> table{};
  int left[kKinds];
  for (int k = 0; k < kKinds; ++k) table[static_cast<std::size_t>(k)] = static_cast<EventKind>(k), left[k] = kShares[k] - 1;
  std::size_t at = kKinds;
  while (at < table.size()) {
    for (int k = 0; k < kKinds && at < table.size(); ++k) {
      if (left[k] > 0) table[at++] = static_cast<EventKind>(k), --left[k];
    }
  }
  return table;
}();

inline constexpr std::int64_t kLongestWaitMs = 5 * 60 * 1000;

// A long wait's milliseconds from its three argument bytes: the first picks
// a power of two up to 2^18 (about four minutes), the other two a point in
// [2^e, 2^(e+1)). A minute of play is ten thousand ticks and more, so waits of
// seconds come as often as waits of minutes, not 60 times less often.
constexpr std::int32_t long_wait_ms(std::uint32_t args) {
  const std::uint32_t e = (args & 0xFF) % 19;
  const std::uint32_t within = (args >> 8) & ((1u << e) - 1);
  const std::int64_t ms = (std::int64_t{1} << e) + within;
  return static_cast<std::int32_t>(ms < kLongestWaitMs ? ms : kLongestWaitMs);
}

struct Event {
  EventKind kind = EventKind::Key;
  std::int32_t a = 0;  // key code, arrow, index, x or milliseconds
  std::int32_t b = 0;  // repeat count or y
  // How many player events it stands for: a walk is one key press a step.
  int presses() const { return kind == EventKind::Walk ? b : 1; }
};

// Reads events one at a time from the front of a byte string.
class EventReader {
 public:
  explicit EventReader(std::span<const std::uint8_t> bytes) : bytes_(bytes) {}
  std::optional<Event> next();

 private:
  std::uint32_t take(int count);
  std::span<const std::uint8_t> bytes_;
  std::size_t at_ = 0;
};

// The bytes that read back as `event` (the seed corpus is written with it).
void append(std::vector<std::uint8_t>& out, const Event& event);

}  // namespace fuzz
