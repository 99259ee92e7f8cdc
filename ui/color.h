// Colours of screens, panels and texts, with the names the layouts use.
#pragma once

#include <cstdint>

namespace ui {

struct Color {
  std::uint8_t r = 0, g = 0, b = 0;
  friend bool operator==(const Color&, const Color&) = default;
};

namespace colors {
inline constexpr Color clBlack{0, 0, 0};
inline constexpr Color clWhite{255, 255, 255};
inline constexpr Color clGray{128, 128, 128};
inline constexpr Color clGreen{0, 128, 0};
inline constexpr Color clTeal{0, 128, 128};
inline constexpr Color clNavy{0, 0, 128};
inline constexpr Color clOlive{128, 128, 0};
inline constexpr Color clMaroon{128, 0, 0};
inline constexpr Color clPurple{128, 0, 128};
inline constexpr Color clYellow{255, 255, 0};
// The desktop's face of buttons and panels, and its pale tooltip yellow.
inline constexpr Color clBtnFace{240, 240, 240};
inline constexpr Color clInfoBk{255, 255, 225};
}  // namespace colors

}  // namespace ui
