// Virtual-key codes the game tests.
#pragma once

namespace keys {
inline constexpr int kLeft = 37;
inline constexpr int kUp = 38;
inline constexpr int kRight = 39;
inline constexpr int kDown = 40;
}  // namespace keys
