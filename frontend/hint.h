// Hints: when the pointer has rested on a hinted picture long enough, a small pop-up shows its text for a while.
#pragma once

#include <cstdint>
#include <string>

#include "frontend/geometry.h"
#include "frontend/painter.h"

namespace frontend {

class HintTracker {
 public:
  static constexpr std::int64_t kDelayMs = 500;
  static constexpr std::int64_t kShownMs = 4000;

  // Told, whenever anything may have changed, which hint the pointer is on
  // now (empty for none) and where the pointer is.
  void update(std::int64_t now_ms, const std::string& under_pointer, Point pointer);
  // A mouse press puts the hint away until the pointer reaches another one.
  void dismiss();

  bool showing() const { return shown_; }
  const std::string& text() const { return target_; }
  // Where the pointer was when the hint appeared.
  Point anchor() const { return anchor_; }
  // When the hint next appears or goes, or -1 if it will not by itself.
  std::int64_t next_change_ms() const;

 private:
  std::string target_;
  std::int64_t since_ms_ = 0;
  std::int64_t shown_at_ms_ = 0;
  bool shown_ = false;
  bool done_ = false;
  Point anchor_{};
};

// Draws the pop-up just below the pointer, kept inside the picture.
void draw_hint(Painter& painter, const std::string& text, Point anchor);

}  // namespace frontend
