// The card: a title bar, the guide's lines wrapped in one column, and how to close it.
#include "frontend/guide_card.h"

#include <string>

#include "frontend/notes.h"
#include "frontend/overlay.h"
#include "frontend/widgets.h"
#include "frontend/wrap.h"

namespace frontend {
namespace {

constexpr int kWidth = 760, kHeight = 380;
constexpr int kTitleHeight = 34, kMargin = 28, kGap = 8;
constexpr int kTextSize = 15, kTitleSize = 18;
constexpr ui::Color kTitleBar{0, 0, 128};
constexpr ui::Color kFrameLight{227, 227, 227};
constexpr ui::Color kFrameDark{64, 64, 64};
// The help screen's own button, which this one matches.
constexpr Rect kButton{632, 488, 185, 97};
constexpr ui::Font kButtonFont{};

}  // namespace

void draw_guide_card(Painter& painter, std::span<const ui::NoteLine> lines) {
  const Face face = interface_face();
  const int left = (ui::kClientWidth - kWidth) / 2, top = (ui::kClientHeight - kHeight) / 2;
  painter.bounds = painter.view.content();
  painter.unclip();
  const Rect box = painter.window_px(left, top, kWidth, kHeight);
  painter.fill(box, ui::colors::clBtnFace);
  painter.bevel(box, kFrameLight, kFrameDark, painter.line());
  const Rect title = painter.window_px(left + 2, top + 2, kWidth - 4, kTitleHeight - 2);
  painter.fill(title, kTitleBar);
  if (!painter.clip(box)) return;
  painter.text(painter.texts.tr("Как играть"), face, kTitleSize, ui::colors::clWhite, title, Align::Start,
               Align::Centre, painter.view.length_px(8));
  const int width = kWidth - 2 * kMargin;
  int y = top + kTitleHeight + kMargin / 2;
  for (const ui::NoteLine& line : lines) {
    for (const std::string& part : wrap(note_text(painter.texts, line), face, kTextSize, width, painter.measure_text)) {
      const int height = painter.measure(part, face, kTextSize).y;
      painter.text(part, face, kTextSize, ui::colors::clBlack, painter.window_px(left + kMargin, y, width, height),
                   Align::Start, Align::Start);
      y += height;
    }
    y += kGap;
  }
  const std::string_view close = painter.texts.tr("Нажмите любую клавишу или щёлкните, чтобы продолжить");
  const int height = painter.measure(close, face, kChromeTextSize).y;
  painter.text(close, face, kChromeTextSize, kFrameDark,
               painter.window_px(left + kMargin, top + kHeight - kMargin / 2 - height, width, height), Align::Centre,
               Align::Start);
  painter.unclip();
}

Rect guide_button() { return kButton; }

void draw_guide_button(Painter& painter, const ui::Screen& screen, bool pushed) {
  if (!screen.offers_guide) return;
  const Rect box = painter.client_px(kButton.x, kButton.y, kButton.w, kButton.h);
  if (!painter.clip(box)) return;
  draw_button_face(painter, box, painter.texts.tr("Как играть"), choose_face(kButtonFont), kButtonFont.height,
                   kButtonFont.color, pushed, true);
  painter.unclip();
}

}  // namespace frontend
