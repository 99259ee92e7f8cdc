// Events written by the corpus encoder read back as the same events, and any bytes read as some events.
#include "fuzz/event_codec.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

using fuzz::Event;
using fuzz::EventKind;

TEST(EventCodec, WrittenEventsReadBackTheSame) {
  const Event events[] = {
      {EventKind::Key, 255, 0},          {EventKind::Walk, 3, 64},          {EventKind::Walk, 0, 1},
      {EventKind::ClickPoint, -32768, 32767}, {EventKind::ClickComponent, 200, 0}, {EventKind::Menu, 2, 0},
      {EventKind::Hover, 512, -1},       {EventKind::WaitShort, 2550, 0},   {EventKind::WaitLong, 1, 0},
      {EventKind::WaitLong, 12345, 0},   {EventKind::WaitLong, 262144, 0},  {EventKind::WaitLong, 300000, 0},
      {EventKind::Dismiss, 0, 0},        {EventKind::CloseWindow, 0, 0},
  };
  std::vector<std::uint8_t> bytes;
  for (const Event& e : events) fuzz::append(bytes, e);
  fuzz::EventReader reader(bytes);
  for (const Event& e : events) {
    const auto got = reader.next();
    ASSERT_TRUE(got);
    EXPECT_EQ(got->kind, e.kind);
    EXPECT_EQ(got->a, e.a) << static_cast<int>(e.kind);
    EXPECT_EQ(got->b, e.b) << static_cast<int>(e.kind);
  }
  EXPECT_FALSE(reader.next());
}

TEST(EventCodec, LongWaitsStayWithinFiveMinutesAndTruncatedInputsEnd) {
  for (std::uint32_t args : {0u, 0xFFFFFFu, 0x000012u, 0xFFFF12u, 0x123456u}) {
    const std::int32_t ms = fuzz::long_wait_ms(args);
    EXPECT_GE(ms, 1);
    EXPECT_LE(ms, fuzz::kLongestWaitMs);
  }
  const std::uint8_t cut[] = {2, 0xff};  // a click missing three of its four bytes
  fuzz::EventReader reader(cut);
  const auto e = reader.next();
  ASSERT_TRUE(e);
  EXPECT_EQ(e->kind, EventKind::ClickPoint);
  EXPECT_EQ(e->a, 255);
  EXPECT_EQ(e->b, 0);
  EXPECT_FALSE(reader.next());
}

}  // namespace
