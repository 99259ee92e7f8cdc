// The hint's timing and its pale pop-up.
#include "frontend/hint.h"

#include <algorithm>

#include "frontend/overlay.h"
#include "ui/screen.h"

namespace frontend {

void HintTracker::update(std::int64_t now_ms, const std::string& under_pointer, Point pointer) {
  if (under_pointer != target_) {
    target_ = under_pointer;
    since_ms_ = now_ms;
    shown_ = false;
    done_ = false;
  }
  if (target_.empty() || done_) return;
  if (!shown_ && now_ms - since_ms_ >= kDelayMs) {
    shown_ = true;
    shown_at_ms_ = now_ms;
    anchor_ = pointer;
  }
  if (shown_ && now_ms - shown_at_ms_ >= kShownMs) dismiss();
}

void HintTracker::dismiss() {
  shown_ = false;
  done_ = true;
}

std::int64_t HintTracker::next_change_ms() const {
  if (target_.empty() || done_) return -1;
  return shown_ ? shown_at_ms_ + kShownMs : since_ms_ + kDelayMs;
}

void draw_hint(Painter& painter, const std::string& text, Point anchor) {
  const Face face = interface_face();
  const Point size = painter.measure(text, face, kChromeTextSize);
  const int w = size.x + 8, h = size.y + 4;
  // Below the pointer's arrow, moved back inside the picture near its edges.
  const int x = std::clamp(anchor.x, 0, std::max(0, ui::kClientWidth - w));
  const int y = anchor.y + 20 + h <= ui::kClientHeight ? anchor.y + 20 : std::max(0, anchor.y - h - 2);
  painter.bounds = painter.view.content();
  painter.unclip();
  const Rect box = painter.window_px(x, y, w, h);
  painter.fill(box, ui::colors::clBlack);
  const int line = painter.line();
  painter.fill({box.x + line, box.y + line, box.w - 2 * line, box.h - 2 * line}, ui::colors::clInfoBk);
  painter.text(text, face, kChromeTextSize, ui::colors::clBlack, box, Align::Centre, Align::Centre);
}

}  // namespace frontend
