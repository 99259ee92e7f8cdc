// The frontend's keys as one table, the pause banner and the keys' list beside the help screen's texts.
#include "frontend/frontend_keys.h"

#include <array>
#include <string_view>

#include "frontend/overlay.h"
#include "ui/keys.h"

namespace frontend {
namespace {

enum class Alt : std::uint8_t { Without, With, Either };

struct Kept {
  FrontendKey use;
  std::array<std::pair<int, Alt>, 2> keys;  // a code of 0 is none
  std::string_view help;                    // its line on the help screen
};

constexpr int kP = ui::keys::kA + ('P' - 'A');
constexpr int kM = ui::keys::kA + ('M' - 'A');

constexpr Kept kKept[] = {
    {FrontendKey::Pause, {{{kP, Alt::Without}, {ui::keys::kPause, Alt::Without}}},
     i18n::N_("P или Pause — пауза и продолжение игры")},
    {FrontendKey::FullScreen, {{{ui::keys::kF11, Alt::Either}, {ui::keys::kEnter, Alt::With}}},
     i18n::N_("F11 или Alt+Enter — во весь экран и обратно")},
    {FrontendKey::Mute, {{{kM, Alt::Without}, {0, Alt::Either}}}, i18n::N_("M — выключить и включить звук")},
    {FrontendKey::Menu, {{{ui::keys::kEscape, Alt::Either}, {0, Alt::Either}}},
     i18n::N_("Esc — меню: настройки, клавиши, выход")},
};

constexpr ui::Color kBannerFace{32, 32, 32};
constexpr ui::Color kBannerText{255, 255, 160};
constexpr int kBannerWidth = 260, kBannerHeight = 64, kBannerTop = 40;
// The keys' list, in the hand of the help screen's own lines, under its button.
constexpr ui::Font kKeysFont{.family = "Monotype Corsiva", .height = 21, .bold = true, .italic = true,
                             .color = ui::colors::clWhite};
constexpr int kKeysLeft = 40, kKeysTop = 624, kKeysWidth = 944, kKeysLineHeight = 28;

}  // namespace

FrontendKey frontend_key(int vk, bool alt) {
  for (const Kept& kept : kKept) {
    for (const auto& [code, with] : kept.keys) {
      if (code == 0 || code != vk) continue;
      if (with == Alt::Either || (with == Alt::With) == alt) return kept.use;
    }
  }
  return FrontendKey::None;
}

bool kept_by_frontend(int vk) {
  for (const Kept& kept : kKept) {
    for (const auto& key : kept.keys) {
      if (key.first != 0 && key.first == vk) return true;
    }
  }
  return false;
}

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

void draw_frontend_keys(Painter& painter, const ui::Screen& screen, bool touch) {
  if (!screen.lists_frontend_keys) return;
  painter.unclip();
  // A phone has none of those keys: the page's own buttons, and taps.
  static constexpr std::string_view kTaps[] = {
      i18n::N_("Стрелки рядом с картинкой — ходить героем"),
      i18n::N_("Касание — нажать; рядом с кнопкой нажмётся ближайшая"),
      i18n::N_("Кнопки меню и во весь экран — рядом со стрелками")};
  int top = kKeysTop;
  auto line = [&](std::string_view text) {
    painter.text(painter.texts.tr(text), kKeysFont, painter.client_px(kKeysLeft, top, kKeysWidth, kKeysLineHeight),
                 Align::Start, Align::Start);
    top += kKeysLineHeight;
  };
  if (touch) {
    for (std::string_view text : kTaps) line(text);
    return;
  }
  for (const Kept& kept : kKept) line(kept.help);
}

}  // namespace frontend
