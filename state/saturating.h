// Arithmetic on game values: 32-bit signed, stopping at the limits instead of wrapping.
#pragma once

#include <cstdint>
#include <limits>

namespace state {

inline constexpr std::int32_t kMin = std::numeric_limits<std::int32_t>::min();
inline constexpr std::int32_t kMax = std::numeric_limits<std::int32_t>::max();

constexpr std::int32_t clamp32(std::int64_t v) {
  return v < kMin ? kMin : v > kMax ? kMax : static_cast<std::int32_t>(v);
}
constexpr std::int32_t sat_add(std::int32_t a, std::int32_t b) { return clamp32(std::int64_t{a} + b); }
constexpr std::int32_t sat_sub(std::int32_t a, std::int32_t b) { return clamp32(std::int64_t{a} - b); }

// In-place forms for the common `value += amount` of the game rules.
constexpr void add_to(std::int32_t& value, std::int32_t amount) { value = sat_add(value, amount); }
constexpr void take_from(std::int32_t& value, std::int32_t amount) { value = sat_sub(value, amount); }

}  // namespace state
