// What the frontend draws over the showing screen besides the model: pushed buttons, menu hover, the hint, the card, the settings menu, the feedback.
#pragma once

#include <optional>
#include <string>

#include "frontend/geometry.h"

#include "ui/component.h"

namespace frontend {

class Feedback;
class Motion;
class SettingsMenu;
class StartChoice;

struct Overlay {
  const ui::Component* pushed = nullptr;      // a button held down with the pointer on it
  const ui::Component* menu_hover = nullptr;  // the menu item under the pointer
  bool ok_pushed = false;                     // the message box's OK held down with the pointer on it
  std::string hint;                           // the hint shown, or empty
  Point hint_anchor{};                        // logical point of the pointer when the hint appeared
  bool paused = false;                        // the game is paused: a banner says so
  const StartChoice* choice = nullptr;        // the start's choice, while it is offered
  const Feedback* feedback = nullptr;         // what the game does, drawn over the screen, if any
  bool guide = false;                         // the card that teaches the game is open
  bool guide_pushed = false;                  // the help screen's button for it held down
  std::optional<Point> pad_cursor;            // the gamepad's cursor, in logical points, while it shows
  bool pad_hand = false;                      // and a click there would do something
  bool touch = false;                         // the player plays by touch: the help lists taps, not keys
  const Motion* sprites = nullptr;            // what is drawn for each sprite; none: its own picture
  const SettingsMenu* menu = nullptr;         // the settings menu, while it is open
};

// The frontend's own texts (menu bar, hint, message box) share one face and size.
inline constexpr int kChromeTextSize = 12;

}  // namespace frontend
