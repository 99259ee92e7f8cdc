// The gamepad's rule: sticks past their dead zone, the stick's walk held as an arrow, the cursor moved on real time, A as the pointer's button.
#include "frontend/gamepad.h"

#include <algorithm>
#include <cmath>

#include "ui/keys.h"
#include "ui/screen.h"

namespace frontend {
namespace {

using Type = InputEvent::Type;

int arrow_of(PadButton b) {
  switch (b) {
    case PadButton::Up: return ui::keys::kUp;
    case PadButton::Down: return ui::keys::kDown;
    case PadButton::Left: return ui::keys::kLeft;
    case PadButton::Right: return ui::keys::kRight;
    default: return 0;
  }
}

// A stick's push on the cursor, in logical points a second along each axis.
void push(int x, int y, double& vx, double& vy) {
  const double m = std::hypot(static_cast<double>(x), static_cast<double>(y));
  if (m <= Gamepad::kDeadZone) return;
  const double t = std::min(1.0, (m - Gamepad::kDeadZone) / (kPadAxisFull - Gamepad::kDeadZone));
  const double speed = Gamepad::kCursorSpeed * t * t;
  vx += x / m * speed;
  vy += y / m * speed;
}

}  // namespace

int Gamepad::stick_direction() const {
  // A shoulder held turns the left stick into a second cursor stick.
  if (down_[static_cast<int>(PadButton::LeftShoulder)] || down_[static_cast<int>(PadButton::RightShoulder)]) return 0;
  const int x = axes_[static_cast<int>(PadAxis::LeftX)], y = axes_[static_cast<int>(PadAxis::LeftY)];
  // Once walking, the stick must come well back before it stops: no flicker at the edge.
  const int needed = walking_ ? kWalkOff : kWalkOn;
  if (std::max(std::abs(x), std::abs(y)) < needed) return 0;
  // One direction at a time, as the arrows walk: the one pushed the most.
  if (std::abs(x) >= std::abs(y)) return x > 0 ? ui::keys::kRight : ui::keys::kLeft;
  return y > 0 ? ui::keys::kDown : ui::keys::kUp;
}

void Gamepad::walk(std::vector<InputEvent>& out) {
  const int now = stick_direction();
  if (now == walking_) return;
  if (walking_) out.push_back({.type = Type::KeyUp, .key = walking_});
  walking_ = now;
  if (walking_) out.push_back({.type = Type::KeyDown, .key = walking_});
}

Point Gamepad::cursor() const {
  return {static_cast<int>(std::floor(x_)), static_cast<int>(std::floor(y_))};
}

Point Gamepad::pixel(const Viewport& view) const {
  const Point c = cursor();
  // The middle of the pixels that show the cursor's point, which map back to it.
  return {(view.x_px(c.x) + view.x_px(c.x + 1) - 1) / 2, (view.y_px(c.y) + view.y_px(c.y + 1) - 1) / 2};
}

void Gamepad::pointer_moved(Point logical) {
  x_ = std::clamp(logical.x, 0, ui::kClientWidth - 1) + 0.5;
  y_ = std::clamp(logical.y, 0, ui::kClientHeight - 1) + 0.5;
  shown_ = false;
}

std::int64_t Gamepad::next_move_at() const { return moved_at_ < 0 ? -1 : moved_at_ + kStepMs; }

void Gamepad::move(std::int64_t now_ms, const Viewport& view, std::vector<InputEvent>& out) {
  double vx = 0, vy = 0;
  push(axes_[static_cast<int>(PadAxis::RightX)], axes_[static_cast<int>(PadAxis::RightY)], vx, vy);
  if (down_[static_cast<int>(PadButton::LeftShoulder)] || down_[static_cast<int>(PadButton::RightShoulder)]) {
    push(axes_[static_cast<int>(PadAxis::LeftX)], axes_[static_cast<int>(PadAxis::LeftY)], vx, vy);
  }
  if (vx == 0 && vy == 0) {
    moved_at_ = -1;
    return;
  }
  if (moved_at_ < 0) {
    // Pushed just now: it moves from here on.
    moved_at_ = now_ms;
    return;
  }
  // A loop held up for long does not throw the cursor across the picture.
  const double seconds = static_cast<double>(std::clamp<std::int64_t>(now_ms - moved_at_, 0, 100)) / 1000;
  moved_at_ = now_ms;
  const Point before = cursor();
  x_ = std::clamp(x_ + vx * seconds, 0.0, ui::kClientWidth - 0.5);
  y_ = std::clamp(y_ + vy * seconds, 0.0, ui::kClientHeight - 0.5);
  if (cursor() == before && shown_) return;
  shown_ = true;
  out.push_back({.type = Type::PointerMove, .pixel = pixel(view)});
}

void Gamepad::let_go(std::vector<InputEvent>& out) {
  for (int b = 0; b < kPadButtons; ++b) {
    const int arrow = arrow_of(static_cast<PadButton>(b));
    if (down_[b] && arrow) out.push_back({.type = Type::KeyUp, .key = arrow});
  }
  if (walking_) out.push_back({.type = Type::KeyUp, .key = walking_});
  down_ = {};
  axes_ = {};
  walking_ = 0;
  moved_at_ = -1;
}

void Gamepad::handle(const InputEvent& event, std::int64_t now_ms, const Viewport& view,
                     std::vector<InputEvent>& out) {
  switch (event.type) {
    case Type::PadGone:
      let_go(out);
      return;
    case Type::PadAxis: {
      const int a = static_cast<int>(event.axis);
      if (a < 0 || a >= kPadAxes) return;
      // The cursor's way so far at the push it had, then on at the new one.
      move(now_ms, view, out);
      axes_[a] = std::clamp(event.value, -kPadAxisFull, kPadAxisFull);
      walk(out);
      move(now_ms, view, out);
      return;
    }
    case Type::PadDown:
    case Type::PadUp:
      break;
    default:
      return;
  }
  const int b = static_cast<int>(event.button);
  const bool down = event.type == Type::PadDown;
  if (b < 0 || b >= kPadButtons || down_[b] == down) return;
  const bool shoulder = event.button == PadButton::LeftShoulder || event.button == PadButton::RightShoulder;
  if (shoulder) move(now_ms, view, out);
  down_[b] = down;
  switch (event.button) {
    case PadButton::Up:
    case PadButton::Down:
    case PadButton::Left:
    case PadButton::Right:
      out.push_back({.type = down ? Type::KeyDown : Type::KeyUp, .key = arrow_of(event.button)});
      break;
    case PadButton::A: {
      // The pointer goes where the cursor is, then its button: the mouse's click, by the same rule.
      const Point at = pixel(view);
      shown_ = true;
      out.push_back({.type = Type::PointerMove, .pixel = at});
      out.push_back({.type = down ? Type::PointerDown : Type::PointerUp, .pixel = at});
      break;
    }
    case PadButton::Start:
      if (down) out.push_back({.type = Type::Menu, .menu = MenuAction::Toggle});
      break;
    case PadButton::B:
      if (down) out.push_back({.type = Type::Menu, .menu = MenuAction::Back});
      break;
    default:
      break;
  }
  if (shoulder) {
    // The left stick walks, or moves the cursor, from now on.
    walk(out);
    move(now_ms, view, out);
  }
}

}  // namespace frontend
