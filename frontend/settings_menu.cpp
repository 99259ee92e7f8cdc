// The settings menu's rows, where they lie, and what each key, click and pad's request does to them.
#include "frontend/settings_menu.h"

#include <algorithm>

#include "frontend/frontend_keys.h"
#include "ui/keys.h"
#include "ui/screen.h"

namespace frontend {
namespace {

// Runs the settings menu: builds its rows, finds what lies under the pointer, and applies input to
// its own copy of the settings. show_page() fills rows_, and the mark, the layout's rectangles and
// the pointer's targets all index that one list. Keys become menu actions for act(), while clicks
// go through target_at() and take(); both routes meet in change(), choose() and answer(). What is
// being asked for decides first what input means: a key to bind, a yes or no, or plain moving
// about. The outcome returned tells the caller what happened or is left to do.
constexpr int kWidth = 600, kTitleHeight = 34, kRowHeight = 40, kRowGap = 4, kMargin = 18, kFooterHeight = 22;
constexpr int kArrowWidth = 36, kValueWidth = 240, kCellWidth = 180, kCellGap = 10;
constexpr int kQuestionWidth = 560, kQuestionHeight = 170, kAnswerWidth = 130, kAnswerHeight = 36;

// The keys' page: a row for each direction, the reset and the way back.
constexpr int kKeysPageRows = static_cast<int>(std::size(kDirections)) + 2;

// One range test is enough only while the four arrow codes run without a gap from kLeft to kDown.
bool is_arrow(int vk) { return vk >= ui::keys::kLeft && vk <= ui::keys::kDown; }

}  // namespace

// The settings are copied in, so the caller learns of a change from the outcomes. languages_ and
// offer_ must be set before show_page(), which picks the rows by them.
void SettingsMenu::open(const PlayerSettings& now, std::vector<LanguageName> languages, Offer offer) {
  open_ = true;
  settings_ = now;
  languages_ = std::move(languages);
  offer_ = offer;
  show_page(Page::Main, 0);
}

// Nothing is undone here: each change went into settings_ as it was made, so closing has nothing
// to confirm or cancel.
void SettingsMenu::close() {
  open_ = false;
  asking_ = Asking::None;
  pressed_ = hover_ = {};
}

void SettingsMenu::show_page(Page page, int mark) {
  page_ = page;
  rows_.clear();
  if (page == Page::Main) {
    rows_.push_back({Item::Continue});
    // One language is no choice: no row for it.
    if (languages_.size() > 1) rows_.push_back({Item::Language});
    if (offer_.fullscreen) rows_.push_back({Item::FullScreen});
    rows_.push_back({Item::Guide});
    rows_.push_back({Item::Keys});
    rows_.push_back({Item::ReducedMotion});
    if (offer_.sound) {
      rows_.push_back({Item::Music});
      rows_.push_back({Item::Effects});
      rows_.push_back({Item::Sound});
    }
    rows_.push_back({Item::Quit});
  } else {
    for (const Direction d : kDirections) rows_.push_back({Item::Walk, d});
    rows_.push_back({Item::Reset});
    rows_.push_back({Item::Back});
  }
  marked_ = std::clamp(mark, 0, static_cast<int>(rows_.size()) - 1);
  column_ = 0;
  asking_ = Asking::None;
  refused_ = false;
  // Both name a row by its index, which may be another item once the rows are rebuilt. Forgetting
  // them keeps a press begun on one page from ending as a click on the next.
  pressed_ = hover_ = {};
}

std::string_view SettingsMenu::language_name() const {
  for (const LanguageName& l : languages_) {
    if (l.code == settings_.language) return l.name;
  }
  // A language that is not in the list is shown by its code.
  return settings_.language;
}

// ---- Layout ----

SettingsMenu::Layout SettingsMenu::layout() const {
  Layout l;
  const int rows = static_cast<int>(rows_.size());
  const auto height_of = [](int n) {
    // This comes to 92 pixels and 40 more for each row, so six rows make a panel 332 high.
    return kTitleHeight + kMargin + n * kRowHeight + kMargin / 2 + kFooterHeight + kMargin / 2;
  };
  const int height = height_of(rows);
  // A page is centred, but one longer than the keys' page keeps that page's top and runs on below it as far
  // as the picture allows: the title stays put from the one page to the other.
  const int keys_height = height_of(kKeysPageRows);
  // The second bound lifts a long page just enough to leave kMargin, 18 pixels, between its bottom
  // and the picture's.
  const int panel_top = height <= keys_height ? (ui::kClientHeight - height) / 2
                                              : std::min((ui::kClientHeight - keys_height) / 2,
                                                         ui::kClientHeight - height - kMargin);
  l.panel = {(ui::kClientWidth - kWidth) / 2, panel_top, kWidth, height};
  l.title = {l.panel.x + 2, l.panel.y + 2, kWidth - 4, kTitleHeight - 2};
  int top = l.panel.y + kTitleHeight + kMargin;
  for (int i = 0; i < rows; ++i, top += kRowHeight) {
    // A row is 36 high in a step of 40. The 4 pixels between belong to no row, so a pointer there
    // hits nothing.
    l.rows.push_back({l.panel.x + kMargin, top, kWidth - 2 * kMargin, kRowHeight - kRowGap});
  }
  l.footer = {l.panel.x + kMargin, top + kMargin / 2, kWidth - 2 * kMargin, kFooterHeight};
  l.question = {(ui::kClientWidth - kQuestionWidth) / 2, (ui::kClientHeight - kQuestionHeight) / 2, kQuestionWidth,
                kQuestionHeight};
  const int answers_top = l.question.y + kQuestionHeight - kAnswerHeight - kMargin;
  // The answers lie on either side of the question's middle, 20 pixels apart: yes starts 140 from
  // its left edge, no at 290.
  l.yes = {l.question.x + kQuestionWidth / 2 - kAnswerWidth - kCellGap, answers_top, kAnswerWidth, kAnswerHeight};
  l.no = {l.question.x + kQuestionWidth / 2 + kCellGap, answers_top, kAnswerWidth, kAnswerHeight};
  return l;
}

Rect SettingsMenu::less_arrow(const Rect& row) {
  // The value takes the last 240 pixels of a row, with an arrow at each end. In a row 564 wide
  // this arrow starts at 324 and the other at 528.
  return {row.x + row.w - kValueWidth, row.y, kArrowWidth, row.h};
}

Rect SettingsMenu::more_arrow(const Rect& row) { return {row.x + row.w - kArrowWidth, row.y, kArrowWidth, row.h}; }

Rect SettingsMenu::key_cell(const Rect& row, int column) {
  // The cells are set from the right edge: in a row 564 wide, column 0 starts at 194 and column 1
  // at 384, which ends flush with the row.
  const int left = row.x + row.w - 2 * kCellWidth - kCellGap;
  return {left + column * (kCellWidth + kCellGap), row.y, kCellWidth, row.h};
}

SettingsMenu::Target SettingsMenu::target_at(Point p) const {
  using Kind = Target::Kind;
  const Layout l = layout();
  // While the question is up only its answers can be hit; the rows behind it are out of reach.
  if (asking_ == Asking::Move) {
    if (l.yes.contains(p)) return {Kind::Yes};
    if (l.no.contains(p)) return {Kind::No};
    return {};
  }
  for (int i = 0; i < static_cast<int>(l.rows.size()); ++i) {
    const Rect& r = l.rows[i];
    if (!r.contains(p)) continue;
    switch (rows_[i].item) {
      case Item::Language:
      case Item::Music:
      case Item::Effects:
        if (less_arrow(r).contains(p)) return {Kind::Less, i};
        if (more_arrow(r).contains(p)) return {Kind::More, i};
        break;
      case Item::Walk:
        for (int c = 0; c < KeyBindings::kKeysEach; ++c) {
          if (key_cell(r, c).contains(p)) return {Kind::Cell, i, c};
        }
        break;
      default:
        break;
    }
    // Inside a row but on none of its parts, the row itself is the target, and a click there does
    // what choosing the row does.
    return {Kind::Row, i};
  }
  return {};
}

// ---- Input ----

SettingsMenu::Outcome SettingsMenu::act(MenuAction action) {
  if (!open_) return Outcome::None;
  // Tested before any asking, so the toggle closes the menu even with a question open, and a key
  // being moved stays where it was.
  if (action == MenuAction::Toggle) {
    close();
    return Outcome::Closed;
  }
  if (asking_ == Asking::Key) {
    // Only a key can be bound: a pad's buttons back out of the asking and nothing else.
    if (action == MenuAction::Back) {
      asking_ = Asking::None;
      refused_ = false;
    }
    return Outcome::None;
  }
  if (asking_ == Asking::Move) {
    switch (action) {
      case MenuAction::Choose: return answer(yes_);
      case MenuAction::Back: return answer(false);
      default:
        // With two answers, any direction simply goes to the other one.
        yes_ = !yes_;
        return Outcome::None;
    }
  }
  switch (action) {
    case MenuAction::Up: return move(-1);
    case MenuAction::Down: return move(1);
    case MenuAction::Left: return change(-1);
    case MenuAction::Right: return change(1);
    case MenuAction::Choose: return choose();
    case MenuAction::Back: return back();
    case MenuAction::Toggle: break;
  }
  return Outcome::None;
}

SettingsMenu::Outcome SettingsMenu::key(int vk) {
  namespace keys = ui::keys;
  if (!open_) return Outcome::None;
  if (asking_ == Asking::Key) {
    // Esc is caught before offered(), so it ends the asking instead of being refused as a key.
    if (vk == keys::kEscape) return act(MenuAction::Back);
    return offered(vk);
  }
  if (vk == keys::kEscape) return act(MenuAction::Back);
  // These fixed keys come before the bindings: with Space bound to walking, it still chooses here.
  if (vk == keys::kEnter || vk == keys::kSpace) return act(MenuAction::Choose);
  if (vk == keys::kTab) return act(MenuAction::Down);
  if ((vk == keys::kDelete || vk == keys::kBackspace) && asking_ == Asking::None &&
      rows_[marked_].item == Item::Walk) {
    // An empty slot has nothing to clear, so no change is reported for it.
    if (settings_.keys.key(marked_slot()) == keys::kNone) return Outcome::None;
    settings_.keys.clear(marked_slot());
    return Outcome::Changed;
  }
  // The arrows always move in the menu, whatever they walk in the game; so do the keys bound to walking.
  switch (is_arrow(vk) ? vk : settings_.keys.reported(vk)) {
    case keys::kUp: return act(MenuAction::Up);
    case keys::kDown: return act(MenuAction::Down);
    case keys::kLeft: return act(MenuAction::Left);
    case keys::kRight: return act(MenuAction::Right);
    default: return Outcome::None;
  }
}

SettingsMenu::Outcome SettingsMenu::pointer(const InputEvent& event, const Viewport& view) {
  using Type = InputEvent::Type;
  if (!open_) return Outcome::None;
  const Point p = view.to_logical(event.pixel.x, event.pixel.y);
  switch (event.type) {
    case Type::PointerMove:
      hover_ = target_at(p);
      // The mark follows the pointer, so keys carry on from the row last pointed at. It stays put
      // during an asking, because the key asked for goes to the marked slot.
      if (asking_ == Asking::None && hover_.row >= 0) {
        marked_ = hover_.row;
        if (hover_.kind == Target::Kind::Cell) column_ = hover_.column;
      }
      // Off both answers the choice stays as it was, so Enter still has one to take.
      if (asking_ == Asking::Move && hover_.kind != Target::Kind::None) yes_ = hover_.kind == Target::Kind::Yes;
      return Outcome::None;
    case Type::PointerDown:
      if (!event.primary) return Outcome::None;
      // A click while a key is asked for backs out of the asking, and does nothing else.
      if (asking_ == Asking::Key) {
        asking_ = Asking::None;
        refused_ = false;
        pressed_ = {};
        return Outcome::None;
      }
      pressed_ = target_at(p);
      return Outcome::None;
    case Type::PointerUp: {
      if (!event.primary) return Outcome::None;
      const Target released = target_at(p), was = pressed_;
      pressed_ = {};
      // A click counts only when press and release fall on the same target, column included.
      // Sliding off before letting go calls it off.
      if (was.kind == Target::Kind::None || released != was) return Outcome::None;
      return take(released);
    }
    case Type::PointerLeave:
      hover_ = {};
      return Outcome::None;
    default:
      return Outcome::None;
  }
}

SettingsMenu::Outcome SettingsMenu::take(const Target& target) {
  using Kind = Target::Kind;
  switch (target.kind) {
    case Kind::Yes: return answer(true);
    case Kind::No: return answer(false);
    case Kind::None: return Outcome::None;
    default: break;
  }
  // The mark is set first because change() and choose() work on the marked row and take no row of
  // their own.
  marked_ = target.row;
  if (target.kind == Kind::Less) return change(-1);
  if (target.kind == Kind::More) return change(1);
  if (target.kind == Kind::Cell) column_ = target.column;
  return choose();
}

// ---- What the rows do ----

SettingsMenu::Outcome SettingsMenu::move(int by) {
  const int n = static_cast<int>(rows_.size());
  // The second remainder keeps the index from going negative: with 6 rows, up from 0 gives -1,
  // then 5.
  marked_ = ((marked_ + by) % n + n) % n;
  refused_ = false;
  return Outcome::None;
}

SettingsMenu::Outcome SettingsMenu::change(int by) {
  switch (rows_[marked_].item) {
    case Item::Language: {
      const int n = static_cast<int>(languages_.size());
      // A current language that is not listed counts as the first, so a step right from it takes
      // the second.
      int at = 0;
      for (int i = 0; i < n; ++i) {
        if (languages_[i].code == settings_.language) at = i;
      }
      // The list wraps both ways. The row exists only with two languages or more, so n is not zero
      // here.
      settings_.language = languages_[((at + by) % n + n) % n].code;
      return Outcome::Changed;
    }
    case Item::FullScreen:
      return Outcome::FullScreen;
    case Item::ReducedMotion: return toggle_motion();
    case Item::Music:
    case Item::Effects: {
      // Taking 1 off before dividing is what moves a volume already on a step. With steps of 10,
      // for instance, 40 goes down to 30, while 35 goes down to 30 or up to 40.
      int& volume = rows_[marked_].item == Item::Music ? settings_.sound.music : settings_.sound.effects;
      // Off the steps (a hand-written file's 35) the first step lands on one.
      const int next = by > 0 ? (volume / kVolumeStep + 1) * kVolumeStep : (volume - 1) / kVolumeStep * kVolumeStep;
      const int bounded = std::clamp(next, 0, SoundVolumes::kLoudest);
      // At either end of the range the step is cut back to the same volume, and nothing is
      // reported as changed.
      if (bounded == volume) return Outcome::None;
      volume = bounded;
      return Outcome::Changed;
    }
    case Item::Sound:
      settings_.sound.muted = !settings_.sound.muted;
      return Outcome::Changed;
    case Item::Walk:
      // Left and right pick the key's column and stop at the ends, where the rows and languages
      // wrap. No setting changes by it.
      column_ = std::clamp(column_ + by, 0, KeyBindings::kKeysEach - 1);
      return Outcome::None;
    default:
      return Outcome::None;
  }
}

SettingsMenu::Outcome SettingsMenu::choose() {
  switch (rows_[marked_].item) {
    case Item::Continue:
      close();
      return Outcome::Closed;
    case Item::Language: return change(1);
    case Item::FullScreen: return Outcome::FullScreen;
    case Item::Music:
    // A volume has no single next value to choose, so it moves only by left, right or its arrows.
    case Item::Effects: return Outcome::None;
    case Item::Sound: return change(1);
    case Item::Guide: return Outcome::Guide;
    case Item::ReducedMotion: return toggle_motion();
    case Item::Keys:
      show_page(Page::Keys, 0);
      return Outcome::None;
    case Item::Quit: return Outcome::Quit;
    case Item::Walk:
      // From here key() hands the next key to offered() instead of moving the menu by it, until
      // one is taken or the asking is called off.
      asking_ = Asking::Key;
      refused_ = false;
      return Outcome::None;
    case Item::Reset:
      // Keys already at their defaults are left alone, so the caller is not told of a change that
      // did not happen.
      if (settings_.keys == KeyBindings::defaults()) return Outcome::None;
      settings_.keys = KeyBindings::defaults();
      return Outcome::Changed;
    case Item::Back: return back();
  }
  return Outcome::None;
}

SettingsMenu::Outcome SettingsMenu::toggle_motion() {
  // Forced on for this run, the row only shows it.
  if (settings_.reduced_motion_forced) return Outcome::None;
  settings_.reduced_motion = !settings_.reduced_motion;
  return Outcome::Changed;
}

SettingsMenu::Outcome SettingsMenu::back() {
  if (page_ == Page::Keys) {
    show_page(Page::Main, 0);
    // The row is looked up because its place depends on what is offered: it is third with one
    // language and no full screen, fifth with both rows there.
    for (int i = 0; i < static_cast<int>(rows_.size()); ++i) {
      if (rows_[i].item == Item::Keys) marked_ = i;
    }
    return Outcome::None;
  }
  close();
  return Outcome::Closed;
}

SettingsMenu::Outcome SettingsMenu::offered(int vk) {
  // Esc, pause and full screen stay the frontend's: the asking goes on.
  if (vk == ui::keys::kNone || kept_by_frontend(vk)) {
    refused_ = true;
    return Outcome::None;
  }
  refused_ = false;
  const KeyBindings::Slot slot = marked_slot();
  // This must come before the search below, which would find the key in this very slot and ask to
  // move it onto itself.
  if (settings_.keys.key(slot) == vk) {
    asking_ = Asking::None;
    return Outcome::None;
  }
  // A key that already walks somewhere, even in the other column of this row, is not taken without
  // asking. It waits in moving_ for answer(), with yes marked, so Enter alone agrees.
  if (const std::optional<KeyBindings::Slot> from = settings_.keys.slot_of(vk)) {
    asking_ = Asking::Move;
    moving_ = vk;
    moving_from_ = *from;
    yes_ = true;
    return Outcome::None;
  }
  settings_.keys.bind(slot, vk);
  asking_ = Asking::None;
  return Outcome::Changed;
}

SettingsMenu::Outcome SettingsMenu::answer(bool yes) {
  asking_ = Asking::None;
  if (!yes) return Outcome::None;
  // The mark and column cannot move while the question is up, so marked_slot() is still the slot
  // the key was asked for.
  settings_.keys.bind(marked_slot(), moving_);
  return Outcome::Changed;
}

}  // namespace frontend
