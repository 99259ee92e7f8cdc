// The choice a saved game brings at start: go on with it or begin anew, drawn over the title screen like the pause banner, taken by keys, mouse or touch.
#pragma once

#include <optional>

#include "frontend/geometry.h"
#include "frontend/input.h"
#include "frontend/painter.h"
#include "frontend/viewport.h"

namespace frontend {

class StartChoice {
 public:
  enum class Pick { Continue, New };

  // What an event does to the choice: the pick it makes, if any. Arrows
  // and Tab move between the two buttons, Enter and Space take the one
  // marked; the pointer marks the button it is over, and a press and
  // release on one takes it.
  std::optional<Pick> handle(const InputEvent& event, const Viewport& view);

  // The marked button, which Enter takes: Continue at first.
  Pick marked() const { return marked_; }
  // The button held down with the pointer on it, if any.
  std::optional<Pick> pushed() const { return pointer_on_pressed_ ? pressed_ : std::nullopt; }

  // The buttons' places, in logical points of the whole picture.
  static Rect button(Pick pick);

 private:
  static std::optional<Pick> at(Point logical);

  Pick marked_ = Pick::Continue;
  std::optional<Pick> pressed_;
  bool pointer_on_pressed_ = false;
};

// The panel with its title and the two buttons, the marked one framed.
void draw_start_choice(Painter& painter, const StartChoice& choice);

}  // namespace frontend
