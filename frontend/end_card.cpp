// The end card: drawn from the frontend's own commands, and its button taken by a click or a key.
#include "frontend/end_card.h"

#include <optional>

#include "frontend/feedback_texts.h"
#include "frontend/fonts.h"
#include "frontend/painter.h"
#include "frontend/widgets.h"
#include "ui/keys.h"
#include "ui/screen.h"

namespace frontend {
namespace {

constexpr ui::Color kFace{32, 32, 32};
constexpr ui::Color kGold{255, 215, 0};
constexpr ui::Color kText{255, 255, 160};
// Emboldened from the regular face the menu bar and the message box already use.
constexpr Face kBold{"DejaVuSans.ttf", true};
constexpr int kCardWidth = 480, kCardHeight = 260;
constexpr int kCardLeft = (ui::kClientWidth - kCardWidth) / 2, kCardTop = (ui::kClientHeight - kCardHeight) / 2;

}  // namespace

Rect end_card_button() { return {(ui::kClientWidth - 220) / 2, kCardTop + kCardHeight - 80, 220, 48}; }

DrawList build_end_card(const Viewport& view, TextMeasure& measure, const i18n::Catalog& catalog, bool pushed) {
  DrawList list{view.output_width(), view.output_height(), {}};
  DrawCommand& clear = list.commands.emplace_back();
  clear.op = Op::Clear, clear.rect = {0, 0, list.width, list.height}, clear.colour = ui::colors::clBlack;
  Painter painter{list, view, measure, catalog};
  painter.bounds = view.content();
  painter.unclip();
  const Rect card = painter.window_px(kCardLeft, kCardTop, kCardWidth, kCardHeight);
  painter.fill(card, kFace);
  painter.bevel(card, kGold, kGold, view.length_px(3));
  painter.text(catalog.tr(texts::kVictory), kBold, 44, kGold, painter.window_px(kCardLeft, kCardTop + 28, kCardWidth, 56),
               Align::Centre, Align::Centre);
  painter.text(catalog.tr(texts::kVictoryLine), interface_face(), 18, kText,
               painter.window_px(kCardLeft, kCardTop + 96, kCardWidth, 28), Align::Centre, Align::Centre);
  const Rect b = end_card_button();
  draw_button_face(painter, painter.window_px(b.x, b.y, b.w, b.h), catalog.tr(texts::kPlayAgain), kBold, 18,
                   ui::colors::clBlack, pushed, true);
  painter.unclip();
  return list;
}

bool show_end_card(Backend& backend, const i18n::Catalog& catalog) {
  using Type = InputEvent::Type;
  bool pushed = false, pressed = false, hand = false, whole = true;
  DrawList shown;
  std::optional<Viewport> view;
  const auto on_button = [&](Point pixel) { return view && end_card_button().contains(view->to_logical(pixel.x, pixel.y)); };
  backend.set_title("orbovarn");
  for (;;) {
    if (const std::optional<Point> size = backend.output_size()) {
      if (!view || view->output_width() != size->x || view->output_height() != size->y) view.emplace(size->x, size->y);
      DrawList frame = build_end_card(*view, backend, catalog, pushed);
      if (whole || !(frame == shown)) {
        backend.present(frame, {});
        shown = std::move(frame);
        whole = false;
      }
    }
    backend.sleep_until(-1);
    while (const std::optional<InputEvent> event = backend.next_event()) {
      switch (event->type) {
        case Type::Close:
          if (hand) backend.set_hand_cursor(false);
          return false;
        case Type::KeyDown:
          if (event->key == ui::keys::kEnter || event->key == ui::keys::kSpace) return true;
          break;
        case Type::PointerDown:
          if (event->primary && on_button(event->pixel)) pressed = pushed = true;
          break;
        case Type::PointerUp:
          if (event->primary && pressed && on_button(event->pixel)) {
            backend.set_hand_cursor(false);
            return true;
          }
          pressed = pushed = false;
          break;
        case Type::PointerMove:
          pushed = pressed && on_button(event->pixel);
          if (on_button(event->pixel) != hand) backend.set_hand_cursor(hand = !hand);
          break;
        case Type::PointerLeave:
          pushed = false;
          break;
        case Type::Exposed:
          whole = true;
          break;
        default:
          break;
      }
    }
  }
}

}  // namespace frontend
