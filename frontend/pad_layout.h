// A gamepad's buttons and sticks by their place on the pad, numbered as the browsers' standard layout numbers them.
#pragma once

#include <cstdint>

namespace frontend {

// A is the lowest of the four face buttons, B the right one, whatever
// the maker prints on them.
enum class PadButton : std::uint8_t {
  A, B, X, Y,
  LeftShoulder, RightShoulder, LeftTrigger, RightTrigger,
  Back, Start, LeftStick, RightStick,
  Up, Down, Left, Right,
  Guide,
};
inline constexpr int kPadButtons = 17;

enum class PadAxis : std::uint8_t { LeftX, LeftY, RightX, RightY };
inline constexpr int kPadAxes = 4;

// A stick's full travel either way.
inline constexpr int kPadAxisFull = 1000;

}  // namespace frontend
