// Notes as small pale cards: lines wrapped to the box, the box clipped.
#include "frontend/notes.h"

#include "frontend/overlay.h"
#include "frontend/wrap.h"

namespace frontend {
namespace {

constexpr ui::Color kFace{255, 255, 225};
constexpr ui::Color kEdge{128, 128, 128};
constexpr int kPadding = 4;

}  // namespace

std::string note_text(const i18n::Catalog& texts, const ui::NoteLine& line) {
  return line.counted() ? texts.tr_count(line.text, line.count) : std::string(texts.tr(line.text.one));
}

void draw_notes(Painter& painter, const ui::Screen& screen) {
  const Face face = interface_face();
  for (const ui::Note& note : screen.notes) {
    const Rect box = painter.client_px(note.left, note.top, note.width, note.height);
    if (!painter.clip(box)) continue;
    painter.fill(box, kEdge);
    const int edge = painter.line();
    painter.fill({box.x + edge, box.y + edge, box.w - 2 * edge, box.h - 2 * edge}, kFace);
    // Lines stop short of the edge: one that would not shows cut.
    if (!painter.clip(painter.client_px(note.left + kPadding / 2, note.top + kPadding / 2, note.width - kPadding,
                                        note.height - kPadding))) {
      continue;
    }
    int top = note.top + kPadding;
    for (const ui::NoteLine& line : note.lines) {
      if (line.text.one.empty()) continue;
      for (const std::string& part : wrap(note_text(painter.texts, line), face, kChromeTextSize,
                                          note.width - 2 * kPadding, painter.measure_text)) {
        const int height = painter.measure(part, face, kChromeTextSize).y;
        painter.text(part, face, kChromeTextSize, ui::colors::clBlack,
                     painter.client_px(note.left + kPadding, top, note.width - 2 * kPadding, height), Align::Start,
                     Align::Start);
        top += height;
      }
    }
  }
  painter.unclip();
}

}  // namespace frontend
