// Screens built from layouts, screen switching, input routing and the message box.
#include "ui/platform.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>

namespace ui {
namespace {

// The game's own texts, until a catalogue is given.
const i18n::Catalog kSourceTexts;

// The views need not end in a null byte, so each is printed with its length as an int precision.
// It never returns, so create_screen can go on after its checks without an error path.
[[noreturn]] void broken_layout(std::string_view screen, std::string_view what, std::string_view name) {
  std::fprintf(stderr, "orbovarn: broken layout of %.*s: %.*s %.*s\n", static_cast<int>(screen.size()), screen.data(),
               static_cast<int>(what.size()), what.data(), static_cast<int>(name.size()), name.data());
  std::exit(1);
}

}  // namespace

Platform::Platform(VirtualClock& clock, PictureSource pictures)
    : clock_(clock), timers_(clock), pictures_(std::move(pictures)), texts_(&kSourceTexts) {}

Screen& Platform::create_screen(const ScreenDesign& design, std::span<const Row> rows) {
  auto owned = std::make_unique<Screen>(std::string(design.name), design.color, design.has_menu);
  Screen& s = *owned;
  s.default_button = std::string(design.default_button);
  s.lists_frontend_keys = design.lists_frontend_keys;
  s.notes = design.notes;
  s.offers_guide = design.offers_guide;
  s.music = std::string(design.music);
  for (const Row& row : rows) {
    // Checked before the add, so names stay unique within a screen and find() has one answer.
    if (s.find(row.name)) broken_layout(design.name, "two components named", row.name);
    Component& c = s.add(std::string(row.name), row.kind);
    c.left = row.left, c.top = row.top, c.width = row.width, c.height = row.height;
    c.visible = row.visible;
    // The source text is kept beside the translated one: set_texts compares the two to tell
    // whether a handler has since written its own.
    c.layout_caption = std::string(row.caption);
    c.caption = std::string(texts_->tr(row.caption));
    c.font = row.has_font ? row.font : design.font;
    c.color = row.color;
    c.stretch = row.stretch;
    c.transparent = row.transparent;
    c.layout_hint = std::string(row.hint);
    c.hint = std::string(texts_->tr(row.hint));
    c.show_hint = row.show_hint;
    c.interval = row.interval;
    if (!row.picture.empty()) {
      const ImageAsset* asset = pictures_ ? pictures_(row.picture) : nullptr;
      if (!asset) broken_layout(design.name, "no picture", row.picture);
      c.picture = Picture(asset);
    }
    // Timers are registered in layout order, screen by screen; one that runs
    // from the start begins its rhythm now.
    c.set_enabled(false);
    if (row.kind == Kind::Timer) timers_.add(c);
    // Comes last, so a timer is switched on only once its interval is set and it is registered.
    c.set_enabled(row.enabled);
  }
  // Moves only the owning pointer; the Screen stays where it is on the heap, so `s` remains valid.
  screens_.push_back(std::move(owned));
  return s;
}

Screen* Platform::find_screen(std::string_view name) const {
  for (const auto& s : screens_) {
    if (s->name() == name) return s.get();
  }
  return nullptr;
}

void Platform::show(Screen& s) {
  s.visible = true;
  active_ = &s;
}

// Hiding a screen that is not active leaves the active one alone. Otherwise the loop runs to the
// end, so the visible screen created last takes over, not the one shown last: with A, B and C
// visible and C active, hiding C activates B.
void Platform::hide(Screen& s) {
  s.visible = false;
  if (active_ != &s) return;
  active_ = nullptr;
  for (const auto& other : screens_) {
    if (other->visible) active_ = other.get();
  }
}

// hide() may briefly make some third visible screen active; show() coming after it settles on
// `to`.
void Platform::switch_screen(Screen& from, Screen& to) {
  hide(from);
  from.enabled = false;
  show(to);
  to.enabled = true;
}

void Platform::key_down(int virtual_key) {
  if (message_open_ || !active_ || !active_->enabled) return;
  // Without a key handler the watcher hears nothing either, whereas raise_click reports a click
  // even when no handler is bound.
  if (!active_->on_key) return;
  if (watcher_) watcher_->before_input();
  active_->on_key(virtual_key);
  if (watcher_) watcher_->after_input(nullptr, virtual_key);
}

void Platform::raise_click(Component& c) {
  if (watcher_) watcher_->before_input();
  // Checked before the handler runs, so the handler already sees the new choice.
  if (c.kind == Kind::RadioButton) c.screen->check_radio(c);
  if (c.on_event) c.on_event();
  if (watcher_) watcher_->after_input(&c, 0);
}

void Platform::click(const Component& c) {
  // The screen comparison also guards the lookup below, since `index` is a place in its own
  // screen's list.
  if (message_open_ || !active_ || !active_->enabled || c.screen != active_ || !c.visible || !c.enabled()) return;
  // The screen's own, changeable component: `c` only says which.
  raise_click(*active_->components()[static_cast<std::size_t>(c.index)]);
}

void Platform::click_at(std::int32_t x, std::int32_t y) {
  if (message_open_ || !active_ || !active_->enabled) return;
  if (Component* c = active_->clickable_at(x, y)) raise_click(*c);
}

// True means the active screen has such a menu item, not that it ran: with a message open or the
// item disabled, it still returns true.
bool Platform::menu(std::string_view item) {
  if (!active_) return false;
  Component* c = active_->find(item);
  if (!c || c->kind != Kind::MenuItem) return false;
  if (!message_open_ && active_->enabled && c->visible && c->enabled()) raise_click(*c);
  return true;
}

// Only the topmost visible component counts, so a picture without a hint masks one below it. An
// open message does not stop hints.
std::string Platform::hint_at(std::int32_t x, std::int32_t y) const {
  if (!active_) return {};
  const Component* c = active_->visible_at(x, y);
  if (!c || c->kind != Kind::Picture || !c->show_hint) return {};
  return c->hint;
}

void Platform::message(std::string text) {
  message_source_ = std::move(text);
  message_text_ = std::string(texts_->tr(message_source_));
  message_open_ = true;
  // Without a host the message closes at once.
  if (modal_host_) {
    modal_host_->run_message_loop();
  }
  // Needed even after the loop, which can also end because the game quits with the box still open.
  message_open_ = false;
  message_source_.clear();
  message_text_.clear();
}

void Platform::set_texts(const i18n::Catalog& texts) {
  // Only a text that is still the layout's, as the old catalogue showed it.
  const auto retranslate = [&](std::string& shown, const std::string& source) {
    // A caption "0" that a handler changed to "25" no longer matches its translated source and is
    // kept.
    if (!source.empty() && shown == texts_->tr(source)) shown = std::string(texts.tr(source));
  };
  for (const auto& s : screens_) {
    for (const auto& c : s->components()) {
      retranslate(c->caption, c->layout_caption);
      retranslate(c->hint, c->layout_hint);
    }
  }
  if (message_open_) message_text_ = std::string(texts.tr(message_source_));
  // Replaced last, because retranslate compares against the old catalogue.
  texts_ = &texts;
}

bool Platform::set_language(std::string_view language, std::string& error) {
  const bool own = language == i18n::kSourceLanguage;
  const bool known = catalogues_ && std::find(catalogues_->languages().begin(), catalogues_->languages().end(),
                                              language) != catalogues_->languages().end();
  if (!known) {
    // The game's own language works without a catalogue, but a listed one takes precedence.
    if (own) {
      set_texts(kSourceTexts);
      return true;
    }
    error = "there is no catalogue of that language";
    return false;
  }
  std::string why;
  const i18n::Catalog& texts = catalogues_->get(language, why);
  // Tested before set_texts, so a failed read leaves the shown texts untouched.
  if (!why.empty()) {
    error = "its catalogue cannot be read";
    return false;
  }
  set_texts(texts);
  return true;
}

void Platform::close_screen(Screen& s) {
  hide(s);
  // hide() has already picked any visible successor, so null here means none is left. Only a flag
  // is set; the running loop ends when it next checks it.
  if (!active_) quit_ = true;
}

}  // namespace ui
