// Drawing the pause banner and the list of the frontend's keys.
#include "frontend/frontend_keys.h"

#include "frontend/overlay.h"

namespace frontend {
namespace {

constexpr ui::Color kBannerFace{32, 32, 32};
constexpr ui::Color kBannerText{255, 255, 160};
constexpr int kBannerWidth = 260, kBannerHeight = 64, kBannerTop = 40;
// The keys' list, in the hand of the help screen's own lines, under its button.
constexpr ui::Font kKeysFont{.family = "Monotype Corsiva", .height = 21, .bold = true, .italic = true,
                             .color = ui::colors::clWhite};
constexpr int kKeysLeft = 40, kKeysTop = 624, kKeysWidth = 944, kKeysLineHeight = 28;

}  // namespace

void draw_pause_banner(Painter& painter) {
  const Face face = interface_face();
  painter.bounds = painter.view.content();
  painter.unclip();
  const Rect box = painter.window_px((ui::kClientWidth - kBannerWidth) / 2, kBannerTop, kBannerWidth, kBannerHeight);
  painter.fill(box, kBannerFace);
  painter.bevel(box, kBannerText, kBannerText, painter.line());
  const Rect title = painter.window_px((ui::kClientWidth - kBannerWidth) / 2, kBannerTop + 6, kBannerWidth, 32);
  const Rect how = painter.window_px((ui::kClientWidth - kBannerWidth) / 2, kBannerTop + 38, kBannerWidth, 20);
  painter.text(painter.texts.tr("Пауза"), face, 24, kBannerText, title, Align::Centre, Align::Centre);
  painter.text(painter.texts.tr("P или Pause — продолжить"), face, kChromeTextSize, kBannerText, how, Align::Centre,
               Align::Centre);
}

void draw_frontend_keys(Painter& painter, const ui::Screen& screen) {
  if (!screen.lists_frontend_keys) return;
  painter.unclip();
  const std::string_view lines[] = {painter.texts.tr("P или Pause — пауза и продолжение игры"),
                                     painter.texts.tr("F11 или Alt+Enter — во весь экран и обратно")};
  int top = kKeysTop;
  for (std::string_view line : lines) {
    painter.text(line, kKeysFont, painter.client_px(kKeysLeft, top, kKeysWidth, kKeysLineHeight), Align::Start,
                 Align::Start);
    top += kKeysLineHeight;
  }
}

}  // namespace frontend
