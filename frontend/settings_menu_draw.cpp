// The settings menu's panel, rows, keys and question, in the classic look of the message box and the card.
#include "frontend/settings_menu_draw.h"

#include <initializer_list>
#include <string>

#include "frontend/key_names.h"
#include "frontend/overlay.h"
#include "frontend/widgets.h"

namespace frontend {
namespace {

constexpr ui::Color kTitleBar{0, 0, 128};
constexpr ui::Color kFrameLight{227, 227, 227};
constexpr ui::Color kFrameDark{64, 64, 64};
constexpr ui::Color kMarkedText{255, 255, 255};
constexpr ui::Color kCell{255, 255, 255};
constexpr ui::Color kAsked{255, 255, 160};
constexpr ui::Color kLevel{0, 128, 0};
constexpr ui::Color kDimmed{128, 128, 128};
constexpr int kTitleSize = 18, kRowSize = 16, kKeySize = 14;
constexpr int kLevelHeight = 16, kPercentWidth = 52;

// `pattern` with each "%s" in turn replaced by the next of `values`.
std::string fill_in(std::string_view pattern, std::initializer_list<std::string_view> values) {
  std::string out;
  auto value = values.begin();
  for (std::size_t at = 0; at < pattern.size();) {
    const std::size_t hole = pattern.find("%s", at);
    out.append(pattern.substr(at, hole == pattern.npos ? pattern.npos : hole - at));
    if (hole == pattern.npos) break;
    if (value != values.end()) out.append(*value++);
    at = hole + 2;
  }
  return out;
}

std::string_view direction_name(const i18n::Catalog& texts, Direction d) {
  switch (d) {
    case Direction::Up: return texts.tr("Вверх");
    case Direction::Down: return texts.tr("Вниз");
    case Direction::Left: return texts.tr("Влево");
    case Direction::Right: return texts.tr("Вправо");
  }
  return {};
}

std::string_view row_label(const i18n::Catalog& texts, const SettingsMenu::Row& row) {
  using Item = SettingsMenu::Item;
  switch (row.item) {
    case Item::Continue: return texts.tr("Продолжить игру");
    case Item::Language: return texts.tr("Язык");
    case Item::FullScreen: return texts.tr("Во весь экран");
    case Item::Music: return texts.tr("Громкость музыки");
    case Item::Effects: return texts.tr("Громкость звуков");
    case Item::Sound: return texts.tr("Звук");
    case Item::Guide: return texts.tr("Как играть");
    case Item::Keys: return texts.tr("Клавиши");
    case Item::ReducedMotion: return texts.tr("Меньше движения");
    case Item::Quit: return texts.tr("Выйти из игры");
    case Item::Walk: return direction_name(texts, row.direction);
    case Item::Reset: return texts.tr("Сбросить: стрелки и W, A, S, D");
    case Item::Back: return texts.tr("Назад");
  }
  return {};
}

std::string footer(const i18n::Catalog& texts, const SettingsMenu& menu) {
  using Asking = SettingsMenu::Asking;
  if (menu.asking() == Asking::Move) return std::string(texts.tr("Стрелки — выбрать, Enter — ответить, Esc — нет"));
  if (menu.asking() == Asking::Key) {
    if (menu.refused()) return std::string(texts.tr("Эту клавишу занимает игра: нажмите другую. Esc — отмена"));
    const SettingsMenu::Row& row = menu.rows()[menu.marked()];
    return fill_in(texts.tr("Нажмите клавишу для «%s». Esc — отмена"), {direction_name(texts, row.direction)});
  }
  if (menu.page() == SettingsMenu::Page::Keys) {
    return std::string(texts.tr("Enter — сменить клавишу, Delete — убрать, Esc — назад"));
  }
  return std::string(texts.tr("Стрелки — выбрать, Enter — взять, Esc — назад"));
}

// A text in a box of logical points, clipped to it.
void text_in(Painter& painter, std::string_view s, int size, ui::Color colour, const Rect& box, Align h, int pad = 0) {
  const Rect px = painter.window_px(box.x, box.y, box.w, box.h);
  if (!painter.clip(px)) return;
  painter.text(s, interface_face(), size, colour, px, h, Align::Centre, painter.view.length_px(pad));
  painter.unclip();
}

// A sunken white box with a key's name, framed when marked.
void draw_key_cell(Painter& painter, const Rect& cell, std::string_view name, bool marked, bool asked) {
  const Rect px = painter.window_px(cell.x, cell.y, cell.w, cell.h);
  const int w = painter.line();
  painter.fill(px, asked ? kAsked : kCell);
  painter.bevel(px, kFrameDark, kFrameLight, w);
  if (marked) painter.bevel(painter.window_px(cell.x + 2, cell.y + 2, cell.w - 4, cell.h - 4), kTitleBar, kTitleBar, 2 * w);
  text_in(painter, name, kKeySize, ui::colors::clBlack, {cell.x + 6, cell.y, cell.w - 12, cell.h}, Align::Centre);
}

// The rows with a value at their right, where the label stops.
bool shows_value(SettingsMenu::Item item) {
  using Item = SettingsMenu::Item;
  return item == Item::Language || item == Item::FullScreen || item == Item::ReducedMotion || item == Item::Music ||
         item == Item::Effects || item == Item::Sound;
}

// A volume between its arrows: a bar filled to the level, and the percent beside it; dimmed while the sound is off.
void draw_level(Painter& painter, const Rect& row, int percent, bool muted, ui::Color ink) {
  const Rect less = SettingsMenu::less_arrow(row), more = SettingsMenu::more_arrow(row);
  text_in(painter, "<", kRowSize, ink, less, Align::Centre);
  text_in(painter, ">", kRowSize, ink, more, Align::Centre);
  const int left = less.x + less.w + 4, right = more.x - 4;
  const Rect trough{left, row.y + row.h / 2 - kLevelHeight / 2, right - left - kPercentWidth, kLevelHeight};
  const Rect trough_px = painter.window_px(trough.x, trough.y, trough.w, trough.h);
  painter.fill(trough_px, kCell);
  painter.bevel(trough_px, kFrameDark, kFrameLight, painter.line());
  const int filled = (trough.w - 4) * percent / SoundVolumes::kLoudest;
  if (filled > 0) painter.fill(painter.window_px(trough.x + 2, trough.y + 2, filled, trough.h - 4), muted ? kDimmed : kLevel);
  text_in(painter, std::to_string(percent) + " %", kKeySize, muted ? kDimmed : ink,
          {right - kPercentWidth, row.y, kPercentWidth, row.h}, Align::Centre);
}

void draw_row(Painter& painter, const SettingsMenu& menu, int i, const Rect& row) {
  using Item = SettingsMenu::Item;
  const i18n::Catalog& texts = painter.texts;
  const SettingsMenu::Row& r = menu.rows()[i];
  const bool marked = i == menu.marked() && menu.asking() != SettingsMenu::Asking::Move;
  // The marked row is lit, except a Walk row, whose marked key is framed instead.
  const bool lit = marked && r.item != Item::Walk;
  if (lit) painter.fill(painter.window_px(row.x, row.y, row.w, row.h), kTitleBar);
  const ui::Color ink = lit ? kMarkedText : ui::colors::clBlack;
  // The label keeps left of the row's value or keys.
  int label_width = row.w;
  if (r.item == Item::Walk) label_width = SettingsMenu::key_cell(row, 0).x - row.x;
  if (shows_value(r.item)) label_width = SettingsMenu::less_arrow(row).x - row.x;
  text_in(painter, row_label(texts, r), kRowSize, ink, {row.x, row.y, label_width, row.h}, Align::Start, 10);
  switch (r.item) {
    case Item::Language: {
      const Rect less = SettingsMenu::less_arrow(row), more = SettingsMenu::more_arrow(row);
      text_in(painter, "<", kRowSize, ink, less, Align::Centre);
      text_in(painter, ">", kRowSize, ink, more, Align::Centre);
      text_in(painter, menu.language_name(), kRowSize, ink, {less.x + less.w, row.y, more.x - less.x - less.w, row.h},
              Align::Centre);
      break;
    }
    case Item::FullScreen:
    case Item::Sound: {
      const Rect value = SettingsMenu::less_arrow(row);
      const bool on = r.item == Item::FullScreen ? menu.settings().fullscreen : !menu.settings().sound.muted;
      text_in(painter, on ? texts.tr("вкл.") : texts.tr("выкл."), kRowSize, ink,
              {value.x, row.y, row.x + row.w - value.x, row.h}, Align::Centre);
      break;
    }
    case Item::Music:
    case Item::Effects: {
      const SoundVolumes& sound = menu.settings().sound;
      draw_level(painter, row, r.item == Item::Music ? sound.music : sound.effects, sound.muted, ink);
      break;
    }
    case Item::ReducedMotion: {
      // Fixed by the command line, it is greyed.
      const bool fixed = menu.settings().reduced_motion_forced;
      const Rect value = SettingsMenu::less_arrow(row);
      text_in(painter, menu.settings().reduced_motion ? texts.tr("вкл.") : texts.tr("выкл."), kRowSize,
              fixed && !lit ? kFrameDark : ink, {value.x, row.y, row.x + row.w - value.x, row.h}, Align::Centre);
      break;
    }
    case Item::Walk:
      for (int c = 0; c < KeyBindings::kKeysEach; ++c) {
        const int vk = menu.settings().keys.key({r.direction, c});
        const bool here = marked && c == menu.column();
        const bool asked = here && menu.asking() == SettingsMenu::Asking::Key;
        const std::string name = asked ? std::string(texts.tr("нажмите клавишу"))
                                 : vk ? key_name(vk, texts)
                                      : std::string("—");
        draw_key_cell(painter, SettingsMenu::key_cell(row, c), name, here, asked);
      }
      break;
    default:
      break;
  }
}

void draw_question(Painter& painter, const SettingsMenu& menu, const SettingsMenu::Layout& l) {
  const i18n::Catalog& texts = painter.texts;
  const Face face = interface_face();
  const Rect box = painter.window_px(l.question.x, l.question.y, l.question.w, l.question.h);
  painter.fill(box, ui::colors::clBtnFace);
  painter.bevel(box, kFrameLight, kFrameDark, painter.line());
  const Rect q = l.question;
  // A title bar of its own sets the question apart from the panel under it.
  painter.fill(painter.window_px(q.x + 2, q.y + 2, q.w - 4, 26), kTitleBar);
  text_in(painter, texts.tr("Клавиши"), kRowSize, ui::colors::clWhite, {q.x + 2, q.y + 2, q.w - 4, 26}, Align::Start, 8);
  const SettingsMenu::Row from{SettingsMenu::Item::Walk, menu.moving_from().direction};
  const std::string said = fill_in(texts.tr("Клавиша «%s» уже стоит в строке «%s»."),
                                   {key_name(menu.moving_key(), texts), row_label(texts, from)});
  text_in(painter, said, kRowSize, ui::colors::clBlack, {q.x + 16, q.y + 40, q.w - 32, 28}, Align::Centre);
  text_in(painter, texts.tr("Перенести её сюда?"), kRowSize, ui::colors::clBlack, {q.x + 16, q.y + 70, q.w - 32, 28},
          Align::Centre);
  for (const bool yes : {true, false}) {
    const Rect b = yes ? l.yes : l.no;
    draw_button_face(painter, painter.window_px(b.x, b.y, b.w, b.h), yes ? texts.tr("Да") : texts.tr("Нет"), face,
                     kRowSize, ui::colors::clBlack, false, true);
    painter.unclip();
    if (menu.yes_marked() == yes) {
      painter.bevel(painter.window_px(b.x - 4, b.y - 4, b.w + 8, b.h + 8), kTitleBar, kTitleBar,
                    painter.view.length_px(2));
    }
  }
}

}  // namespace

void draw_settings_menu(Painter& painter, const SettingsMenu& menu) {
  if (!menu.is_open()) return;
  const SettingsMenu::Layout l = menu.layout();
  painter.bounds = painter.view.content();
  painter.unclip();
  const Rect panel = painter.window_px(l.panel.x, l.panel.y, l.panel.w, l.panel.h);
  painter.fill(panel, ui::colors::clBtnFace);
  painter.bevel(panel, kFrameLight, kFrameDark, painter.line());
  painter.fill(painter.window_px(l.title.x, l.title.y, l.title.w, l.title.h), kTitleBar);
  const std::string_view title =
      menu.page() == SettingsMenu::Page::Keys ? painter.texts.tr("Клавиши") : painter.texts.tr("Меню");
  text_in(painter, title, kTitleSize, ui::colors::clWhite, l.title, Align::Start, 8);
  for (int i = 0; i < static_cast<int>(l.rows.size()); ++i) draw_row(painter, menu, i, l.rows[i]);
  text_in(painter, footer(painter.texts, menu), kChromeTextSize, kFrameDark, l.footer, Align::Centre);
  if (menu.asking() == SettingsMenu::Asking::Move) draw_question(painter, menu, l);
  painter.unclip();
}

}  // namespace frontend
