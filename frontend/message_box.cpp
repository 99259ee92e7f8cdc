// Laying out and drawing the message box.
#include "frontend/message_box.h"

#include <algorithm>

#include "frontend/overlay.h"
#include "frontend/widgets.h"
#include "ui/screen.h"

namespace frontend {
namespace {

constexpr int kTitleHeight = 22;
constexpr int kMargin = 24;
constexpr int kLineHeight = 16;
constexpr int kOkWidth = 75, kOkHeight = 23;
constexpr ui::Color kTitleBar{0, 0, 128};
constexpr ui::Color kFrameLight{227, 227, 227};
constexpr ui::Color kFrameDark{64, 64, 64};

}  // namespace

MessageBoxLayout layout_message_box(std::string_view text, TextMeasure& measure) {
  const int text_width = measure.measure(text, interface_face(), kChromeTextSize).x;
  const int w = std::clamp(text_width + 2 * kMargin, 240, ui::kClientWidth - 2 * kMargin);
  const int h = kTitleHeight + kMargin + kLineHeight + kMargin + kOkHeight + kMargin / 2;
  MessageBoxLayout l;
  l.box = {(ui::kClientWidth - w) / 2, (ui::kClientHeight - h) / 2, w, h};
  l.title = {l.box.x + 2, l.box.y + 2, w - 4, kTitleHeight - 2};
  l.text = {l.box.x + kMargin, l.box.y + kTitleHeight + kMargin, w - 2 * kMargin, kLineHeight};
  l.ok = {l.box.x + (w - kOkWidth) / 2, l.text.y + kLineHeight + kMargin, kOkWidth, kOkHeight};
  return l;
}

void draw_message_box(Painter& painter, std::string_view text, bool ok_pushed) {
  const Face face = interface_face();
  const MessageBoxLayout l = layout_message_box(text, painter.measure_text);
  auto px = [&](const Rect& r) { return painter.window_px(r.x, r.y, r.w, r.h); };
  painter.bounds = painter.view.content();
  painter.unclip();
  const Rect box = px(l.box);
  painter.fill(box, ui::colors::clBtnFace);
  painter.bevel(box, kFrameLight, kFrameDark, painter.line());
  const Rect title = px(l.title);
  painter.fill(title, kTitleBar);
  if (painter.clip(title)) {
    painter.text("orbovarn", face, kChromeTextSize, ui::colors::clWhite, title, Align::Start, Align::Centre,
                 painter.view.length_px(4));
  }
  if (painter.clip(box)) {
    painter.text(text, face, kChromeTextSize, ui::colors::clBlack, px(l.text), Align::Centre, Align::Centre);
  }
  painter.unclip();
  draw_button_face(painter, px(l.ok), painter.texts.tr("OK"), face, kChromeTextSize, ui::colors::clBlack, ok_pushed, true);
  painter.unclip();
}

}  // namespace frontend
