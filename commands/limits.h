// The command language's limits, each written once: the longest wait, the most presses, the longest line of a record, how much of bad input an error quotes.
#pragma once

#include <cstddef>
#include <cstdint>

namespace commands {

// Every tick of a wait is played, so one command's time is bounded to keep a
// run answering: a longer stretch is several waits, with the same ticks.
inline constexpr std::int64_t kLongestWaitMs = 60 * 60 * 1000;
// A number of milliseconds larger than this is no time at all, but a typing slip.
inline constexpr std::int64_t kLargestTimeMs = std::int64_t{1} << 40;
// A million presses cross any screen many times over; more is a typing slip.
inline constexpr std::int64_t kMostPresses = 1'000'000;
// No line a game writes comes near this: a longer one in a record is a wrong
// file (one endless line), and reading stops there rather than hold it all.
inline constexpr std::size_t kLongestLineBytes = std::size_t{1} << 20;
// An error line quotes at most this many bytes of the input it refuses.
inline constexpr std::size_t kQuotedBytes = 80;

}  // namespace commands
