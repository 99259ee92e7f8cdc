// A gamepad as the game takes it: the d-pad and left stick walk as the arrows, a cursor the right stick moves (the left one while a shoulder is held), A clicks where it points, Start and B ask for the menu.
#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "frontend/input.h"
#include "frontend/pad_layout.h"
#include "frontend/viewport.h"

namespace frontend {

// Turns what a backend reports of its pads (PadDown, PadUp, PadAxis,
// PadGone) into the loop's own events: arrow keys down and up, which the
// loop repeats as it repeats keys, and the pointer at the cursor, so a
// press of A is a click by the same rule as the mouse's. Every pad feeds
// the one cursor. Times are real ones: the cursor moves while the game is
// paused, to reach a menu.
class Gamepad {
 public:
  // A stick pushed less than this far does nothing: a stick at rest is rarely at 0.
  static constexpr int kDeadZone = 150;
  // The left stick walks once pushed this far, and stops once back within kWalkOff.
  static constexpr int kWalkOn = 500, kWalkOff = 350;
  // The cursor's speed at a stick's full travel, in logical points a second;
  // it grows with the square of the travel, so a small push places it finely.
  static constexpr double kCursorSpeed = 900;
  // How often the cursor moves while a stick pushes it.
  static constexpr std::int64_t kStepMs = 16;

  // The events `event` (a pad's) adds, at real time `now_ms`, in a window
  // shown through `view`.
  void handle(const InputEvent& event, std::int64_t now_ms, const Viewport& view, std::vector<InputEvent>& out);
  // Moves the cursor as the sticks push it up to real time `now_ms`; adds the
  // pointer's move when it moved.
  void move(std::int64_t now_ms, const Viewport& view, std::vector<InputEvent>& out);
  // When the cursor next moves by itself, in real time, or -1 while no stick pushes it.
  std::int64_t next_move_at() const;

  // The mouse or a finger moved the pointer to logical point `logical`: the
  // cursor goes on from there, out of sight until the pad is used again.
  void pointer_moved(Point logical);

  // The cursor's logical point in the whole picture; shown once the pad has been used.
  Point cursor() const;
  bool cursor_shown() const { return shown_; }

 private:
  // The arrow the left stick holds now, or 0.
  int stick_direction() const;
  void walk(std::vector<InputEvent>& out);
  Point pixel(const Viewport& view) const;
  void let_go(std::vector<InputEvent>& out);

  std::array<bool, kPadButtons> down_{};
  std::array<int, kPadAxes> axes_{};
  int walking_ = 0;              // the arrow the left stick holds down
  double x_ = 512.5, y_ = 372.5;  // the cursor, in logical points: first in the middle
  std::int64_t moved_at_ = -1;   // real time the cursor last moved, while a stick pushes it
  bool shown_ = false;
};

}  // namespace frontend
