// The start's choice: its layout over the splash's own button, its keys and pointer, its drawing.
#include "frontend/start_choice.h"

#include "frontend/overlay.h"
#include "frontend/widgets.h"
#include "ui/keys.h"
#include "ui/screen.h"

namespace frontend {
namespace {

// Centred, over the splash's own button, so that only the choice takes a click.
constexpr int kWidth = 360, kHeight = 184, kTop = 352;
constexpr int kLeft = (ui::kClientWidth - kWidth) / 2;
constexpr int kButtonWidth = 280, kButtonHeight = 44, kFirstButtonTop = kTop + 48, kButtonGap = 16;
constexpr ui::Color kFace{32, 32, 32};
constexpr ui::Color kText{255, 255, 160};
constexpr int kTitleSize = 20, kButtonTextSize = 16;

}  // namespace

Rect StartChoice::button(Pick pick) {
  const int row = pick == Pick::Continue ? 0 : 1;
  return {kLeft + (kWidth - kButtonWidth) / 2, kFirstButtonTop + row * (kButtonHeight + kButtonGap), kButtonWidth,
          kButtonHeight};
}

std::optional<StartChoice::Pick> StartChoice::at(Point p) {
  for (const Pick pick : {Pick::Continue, Pick::New}) {
    if (button(pick).contains(p)) return pick;
  }
  return std::nullopt;
}

std::optional<StartChoice::Pick> StartChoice::handle(const InputEvent& event, const Viewport& view) {
  using Type = InputEvent::Type;
  namespace keys = ui::keys;
  const auto other = [](Pick p) { return p == Pick::Continue ? Pick::New : Pick::Continue; };
  switch (event.type) {
    case Type::KeyDown:
      if (event.key == keys::kEnter || event.key == keys::kSpace) return marked_;
      if (event.key == keys::kUp || event.key == keys::kDown || event.key == keys::kLeft ||
          event.key == keys::kRight || event.key == keys::kTab) {
        marked_ = other(marked_);
      }
      return std::nullopt;
    case Type::PointerMove: {
      const std::optional<Pick> over = at(view.to_logical(event.pixel.x, event.pixel.y));
      if (over && !pressed_) marked_ = *over;
      pointer_on_pressed_ = pressed_ && over == pressed_;
      return std::nullopt;
    }
    case Type::PointerDown:
      if (!event.primary) return std::nullopt;
      pressed_ = at(view.to_logical(event.pixel.x, event.pixel.y));
      pointer_on_pressed_ = pressed_.has_value();
      if (pressed_) marked_ = *pressed_;
      return std::nullopt;
    case Type::PointerUp: {
      if (!event.primary) return std::nullopt;
      const std::optional<Pick> released = at(view.to_logical(event.pixel.x, event.pixel.y));
      const std::optional<Pick> was = pressed_;
      pressed_.reset();
      pointer_on_pressed_ = false;
      return released && released == was ? released : std::nullopt;
    }
    case Type::PointerLeave:
    case Type::KeysLost:
      pointer_on_pressed_ = false;
      return std::nullopt;
    default:
      return std::nullopt;
  }
}

void draw_start_choice(Painter& painter, const StartChoice& choice) {
  using Pick = StartChoice::Pick;
  const Face face = interface_face();
  painter.bounds = painter.view.content();
  painter.unclip();
  const Rect box = painter.window_px(kLeft, kTop, kWidth, kHeight);
  painter.fill(box, kFace);
  painter.bevel(box, kText, kText, painter.line());
  painter.text(painter.texts.tr("Сохранённая игра"), face, kTitleSize, kText, painter.window_px(kLeft, kTop + 8, kWidth, 32),
               Align::Centre, Align::Centre);
  for (const Pick pick : {Pick::Continue, Pick::New}) {
    const Rect b = StartChoice::button(pick);
    const std::string_view caption =
        pick == Pick::Continue ? painter.texts.tr("Продолжить игру") : painter.texts.tr("Новая игра");
    painter.unclip();  // a button's face clips to its inside
    draw_button_face(painter, painter.window_px(b.x, b.y, b.w, b.h), caption, face, kButtonTextSize,
                     ui::colors::clBlack, choice.pushed() == pick, true);
    if (choice.marked() == pick) {
      // The one Enter takes: framed in the banner's colour.
      painter.unclip();
      const int frame = painter.view.length_px(3);
      const Rect f = painter.window_px(b.x - 4, b.y - 4, b.w + 8, b.h + 8);
      painter.bevel(f, kText, kText, frame);
    }
  }
  painter.unclip();
}

}  // namespace frontend
