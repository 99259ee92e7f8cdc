// Laying out and drawing the message box.
#include "frontend/sdl/message_box.h"

#include <algorithm>

#include "ui/screen.h"
#include "frontend/sdl/widgets.h"

namespace desktop {
namespace {

// Computes the message box from the width of its text and paints it over the picture. Drawing and
// hit testing both go through layout_message_box, so the OK button is clicked where it is seen as
// long as both measure with the same face and size. The layout stays in logical points, and
// drawing turns each rectangle into window pixels.
constexpr int kTitleHeight = 22;
constexpr int kMargin = 24;
constexpr int kLineHeight = 16;
constexpr int kOkWidth = 75, kOkHeight = 23;
constexpr ui::Color kTitleBar{0, 0, 128};
constexpr ui::Color kFrameLight{227, 227, 227};
constexpr ui::Color kFrameDark{64, 64, 64};

}  // namespace

MessageBoxLayout layout_message_box(std::string_view text, const MeasureText& measure) {
  // A text 100 wide needs 148 and gets the minimum 240; one 300 wide gets 348. Beyond the upper
  // limit the box stops growing, and the text is clipped to it when drawn.
  const int w = std::clamp(measure(text) + 2 * kMargin, 240, ui::kClientWidth - 2 * kMargin);
  // Adds up to 22 + 24 + 16 + 24 + 23 + 12 = 121, with room for a single line of text.
  const int h = kTitleHeight + kMargin + kLineHeight + kMargin + kOkHeight + kMargin / 2;
  MessageBoxLayout l;
  l.box = {(ui::kClientWidth - w) / 2, (ui::kClientHeight - h) / 2, w, h};
  l.title = {l.box.x + 2, l.box.y + 2, w - 4, kTitleHeight - 2};
  l.text = {l.box.x + kMargin, l.box.y + kTitleHeight + kMargin, w - 2 * kMargin, kLineHeight};
  l.ok = {l.box.x + (w - kOkWidth) / 2, l.text.y + kLineHeight + kMargin, kOkWidth, kOkHeight};
  return l;
}

void draw_message_box(Canvas& canvas, std::string_view text, bool ok_pushed) {
  const FaceChoice face = interface_face();
  const MessageBoxLayout l =
      layout_message_box(text, [&](std::string_view s) { return canvas.measure(s, face, kChromeTextSize).x; });
  auto px = [&](const SDL_Rect& r) { return canvas.window_px(r.x, r.y, r.w, r.h); };
  canvas.bounds = canvas.view.content();
  canvas.unclip();
  const SDL_Rect box = px(l.box);
  canvas.fill(box, ui::colors::clBtnFace);
  canvas.bevel(box, kFrameLight, kFrameDark, canvas.line());
  const SDL_Rect title = px(l.title);
  canvas.fill(title, kTitleBar);
  if (canvas.clip(title)) {
    canvas.text("orbovarn", face, kChromeTextSize, ui::colors::clWhite, title, Align::Start, Align::Centre,
                canvas.view.length_px(4));
  }
  if (canvas.clip(box)) {
    canvas.text(text, face, kChromeTextSize, ui::colors::clBlack, px(l.text), Align::Centre, Align::Centre);
  }
  // The button is drawn without the clip set for the text.
  canvas.unclip();
  draw_button_face(canvas, px(l.ok), "OK", face, kChromeTextSize, ui::colors::clBlack, ok_pushed, true);
  canvas.unclip();
}

}  // namespace desktop
