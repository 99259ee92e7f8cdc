// Reading and writing the fuzzer's event bytes.
#include "fuzz/event_codec.h"

namespace fuzz {

static_assert([] {
  int sum = 0;
  for (int share : kShares) sum += share;
  return sum == static_cast<int>(kKindOf.size());
}(), "the shares fill the table exactly");

std::uint32_t EventReader::take(int count) {
  std::uint32_t value = 0;
  for (int i = 0; i < count; ++i) {
    const std::uint32_t byte = at_ < bytes_.size() ? bytes_[at_++] : 0;
    value |= byte << (8 * i);
  }
  return value;
}

std::optional<Event> EventReader::next() {
  if (at_ >= bytes_.size()) return std::nullopt;
  Event e;
  e.kind = kKindOf[bytes_[at_++] % kKindOf.size()];
  switch (e.kind) {
    case EventKind::Key:
    case EventKind::ClickComponent:
    case EventKind::Menu:
      e.a = static_cast<std::int32_t>(take(1));
      break;
    case EventKind::Walk: {
      const std::uint32_t b = take(1);
      e.a = static_cast<std::int32_t>(b & 3);
      e.b = static_cast<std::int32_t>(b >> 2) + 1;
      break;
    }
    case EventKind::ClickPoint:
    case EventKind::Hover:
      e.a = static_cast<std::int16_t>(take(2));
      e.b = static_cast<std::int16_t>(take(2));
      break;
    case EventKind::WaitShort:
      e.a = static_cast<std::int32_t>(take(1)) * 10;
      break;
    case EventKind::WaitLong:
      e.a = long_wait_ms(take(3));
      break;
    case EventKind::Dismiss:
    case EventKind::CloseWindow:
      break;
  }
  return e;
}

void append(std::vector<std::uint8_t>& out, const Event& e) {
  auto put = [&](std::uint32_t value, int count) {
    for (int i = 0; i < count; ++i) out.push_back(static_cast<std::uint8_t>(value >> (8 * i)));
  };
  // The byte of an event is the first place of its kind in kKindOf.
  out.push_back(static_cast<std::uint8_t>(static_cast<int>(e.kind)));
  switch (e.kind) {
    case EventKind::Key:
    case EventKind::ClickComponent:
    case EventKind::Menu:
      put(static_cast<std::uint32_t>(e.a), 1);
      break;
    case EventKind::Walk:
      put(static_cast<std::uint32_t>(e.a & 3) | static_cast<std::uint32_t>(e.b - 1) << 2, 1);
      break;
    case EventKind::ClickPoint:
    case EventKind::Hover:
      put(static_cast<std::uint16_t>(e.a), 2);
      put(static_cast<std::uint16_t>(e.b), 2);
      break;
    case EventKind::WaitShort:
      put(static_cast<std::uint32_t>(e.a / 10), 1);
      break;
    case EventKind::WaitLong: {
      // The power of two at or below the wait, then the rest above it.
      std::uint32_t exponent = 0;
      while (exponent < 18 && (std::int64_t{2} << exponent) <= e.a) ++exponent;
      const std::uint32_t rest = static_cast<std::uint32_t>(e.a) - (1u << exponent);
      put(exponent | rest << 8, 3);
      break;
    }
    case EventKind::Dismiss:
    case EventKind::CloseWindow:
      break;
  }
}

}  // namespace fuzz
