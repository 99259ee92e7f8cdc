// orbovarn-text-fit: every text, in every language given, fits where the game shows it, measured by the desktop's font engine.
//   orbovarn-text-fit CATALOGUE.po...
// Checks the game's own texts and each catalogue's (its language is its file's name): each component's
// caption in its box at the layout's font and size (never wider than the game's own text is, where that
// runs past its box already), the menu bar, the hints and the message in their pop-ups, and every text the
// frontend draws of its own (the notes, the card, the banner, the keys, the settings menu, the start's choice) inside its
// box. One line for each text that does not fit; status 1 if any.
#include <SDL_ttf.h>

#include <algorithm>
#include <cstdio>
#include <deque>
#include <fstream>
#include <iterator>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "frontend/frame.h"
#include "frontend/menu_bar.h"
#include "frontend/message_box.h"
#include "frontend/overlay.h"
#include "frontend/settings_menu.h"
#include "frontend/start_choice.h"
#include "frontend/sdl/fonts.h"
#include "frontend/sdl/text_cache.h"
#include "headless/peer.h"
#include "i18n/catalog.h"
#include "rules/combat.h"
#include "ui/keys.h"

namespace {

class FitCheck {
 public:
  FitCheck(const std::string& name, frontend::TextMeasure& measure) : name_(name), measure_(measure) {}

  int failures() const { return failures_; }

  void check(const ui::Platform& ui) {
    for (const auto& screen : ui.screens()) {
      for (const auto& c : screen->components()) components(*screen, *c);
      menu_bar(*screen);
    }
    message(ui, std::string(ui.texts().tr(rules::kVictory)));
  }

  // The frontend's own texts, in frames of each screen and of each thing it draws over them.
  void frames(ui::Platform& ui) {
    const frontend::Viewport view(ui::kClientWidth, ui::kClientHeight);
    std::vector<ui::Screen*> screens;
    for (const auto& s : ui.screens()) screens.push_back(s.get());
    ui::Screen* was = ui.active();
    const frontend::StartChoice choice;
    for (ui::Screen* screen : screens) {
      for (ui::Screen* other : screens) other->visible = false;
      ui.show(*screen);
      frontend::Overlay over;
      over.paused = over.guide = true;
      over.choice = &choice;
      // A player by touch sees other lines on the help screen and the banner.
      frontend::Overlay by_touch = over;
      by_touch.touch = true;
      for (const frontend::Overlay& overlay : {frontend::Overlay{}, over, by_touch}) {
        own_texts(*screen, frontend::build_frame(ui, overlay, view, measure_));
      }
    }
    for (ui::Screen* other : screens) other->visible = false;
    if (was) ui.show(*was);
    settings_menu(ui);
  }

  // The settings menu over the splash in each of its states, the longest key names in its cells and question.
  void settings_menu(ui::Platform& ui) {
    namespace keys = ui::keys;
    using Action = frontend::MenuAction;
    const frontend::Viewport view(ui::kClientWidth, ui::kClientHeight);
    frontend::PlayerSettings settings;
    settings.language = ui.texts().language();
    settings.keys.bind({frontend::Direction::Up, 1}, keys::kPrintScreen);
    settings.keys.bind({frontend::Direction::Down, 1}, keys::kScrollLock);
    const std::vector<frontend::LanguageName> languages = {{"ru", "Русский"}, {"en", "English"}};
    std::deque<frontend::SettingsMenu> states;  // each state copied from one before it, which stays where it is
    const auto opened = [&] {
      frontend::SettingsMenu& m = states.emplace_back();
      m.open(settings, languages, {.fullscreen = true});
      return &m;
    };
    opened();
    // The sound off: its row says so, and the levels are dimmed.
    frontend::SettingsMenu* muted = opened();
    muted->show_sound({.music = 100, .effects = 0, .muted = true});
    frontend::SettingsMenu* other_language = opened();
    other_language->act(Action::Down);
    other_language->act(Action::Right);  // the other language's name is the row's value
    frontend::SettingsMenu* keys_page = opened();
    while (keys_page->rows()[keys_page->marked()].item != frontend::SettingsMenu::Item::Keys) {
      keys_page->act(Action::Down);
    }
    keys_page->act(Action::Choose);
    states.push_back(*keys_page);
    states.back().act(Action::Choose);  // a key asked for
    states.push_back(states.back());
    states.back().key(keys::kPause);  // a key the frontend keeps: refused
    // Up's second key asked for, and the right arrow offered: the question names the longest key and row.
    frontend::SettingsMenu& move = states.emplace_back(*keys_page);
    move.act(Action::Right);
    move.act(Action::Choose);
    move.key(keys::kRight);
    ui::Screen* screen = ui.screens().front().get();
    for (const frontend::SettingsMenu& m : states) {
      frontend::Overlay overlay;
      overlay.menu = &m;
      own_texts(*screen, frontend::build_frame(ui, overlay, view, measure_));
    }
    if (move.asking() != frontend::SettingsMenu::Asking::Move || other_language->settings().language == settings.language ||
        std::any_of(states.begin(), states.end(), [](const frontend::SettingsMenu& m) { return !m.is_open(); })) {
      std::printf("%s: the settings menu's states were not all reached\n", name_.c_str());
      ++failures_;
    }
  }

 private:
  void fail(const std::string& where, std::string_view text, int width, int room) {
    const std::string line = name_ + ": " + where + " \"" + std::string(text) + "\" is " + std::to_string(width) +
                             " px wide, its room " + std::to_string(room);
    // The same text drawn in several frames is said once.
    if (!said_.insert(line).second) return;
    std::printf("%s\n", line.c_str());
    ++failures_;
  }

  int width(std::string_view text, const frontend::Face& face, int size) {
    return measure_.measure(text, face, size).x;
  }

  void components(const ui::Screen& screen, const ui::Component& c) {
    const std::string where = screen.name() + "." + c.name;
    if (c.kind == ui::Kind::Picture && c.show_hint) {
      // A hint's pop-up is as wide as its text, up to the picture's width.
      const int w = width(c.hint, frontend::interface_face(), frontend::kChromeTextSize);
      if (w + 8 > ui::kClientWidth) fail(where + " hint", c.hint, w, ui::kClientWidth - 8);
    }
    int inset;
    switch (c.kind) {
      case ui::Kind::Label: inset = 0; break;
      case ui::Kind::Panel: inset = 1; break;      // its bevel
      case ui::Kind::Button: inset = 2; break;     // two bevels
      default: return;                             // no text of a layout's, or none with a box
    }
    if (c.caption.empty() || c.caption == c.layout_caption) return;
    const frontend::Face face = frontend::choose_face(c.font);
    const int room = c.width - 2 * inset;
    const int w = width(c.caption, face, c.font.height);
    // The stand-in fonts run some of the game's own texts past their boxes already: a translation may
    // take as much room as they do.
    const int own = width(c.layout_caption, face, c.font.height);
    if (w > room && w > own) fail(where, c.caption, w, std::max(room, own));
  }

  void menu_bar(const ui::Screen& screen) {
    if (!screen.has_menu()) return;
    const std::vector<frontend::MenuSlot> slots = frontend::layout_menu_bar(screen, measure_);
    if (!slots.empty() && slots.back().left + slots.back().width > ui::kClientWidth) {
      fail(screen.name() + " menu bar", slots.back().item->caption, slots.back().left + slots.back().width,
           ui::kClientWidth);
    }
  }

  void message(const ui::Platform& ui, const std::string& text) {
    (void)ui;
    const frontend::MessageBoxLayout box = frontend::layout_message_box(text, measure_);
    const int w = width(text, frontend::interface_face(), frontend::kChromeTextSize);
    if (w > box.text.w) fail("the message", text, w, box.text.w);
  }

  // Every text of the frame that is not a caption of the screen's own: no wider than its box, and
  // wholly inside what it is clipped to.
  void own_texts(const ui::Screen& screen, const frontend::DrawList& frame) {
    std::set<std::string, std::less<>> captions;
    for (const auto& c : screen.components()) captions.insert(c->caption);
    frontend::Rect clip{0, 0, frame.width, frame.height};
    for (const frontend::DrawCommand& c : frame.commands) {
      if (c.op == frontend::Op::Clip) clip = c.rect;
      if (c.op == frontend::Op::Clear) clip = {0, 0, frame.width, frame.height};
      if (c.op != frontend::Op::Text || captions.contains(c.text)) continue;
      const frontend::Point size = measure_.measure(c.text, c.face, c.size);
      const frontend::Rect drawn{frontend::align_text(c.rect.x, c.rect.w, size.x, c.h) + c.shift.x,
                                 frontend::align_text(c.rect.y, c.rect.h, size.y, c.v) + c.shift.y, size.x, size.y};
      const std::string where = screen.name() + " (drawn over it)";
      if (size.x > c.rect.w) {
        fail(where, c.text, size.x, c.rect.w);
      } else if (frontend::intersect(drawn, clip) != drawn) {
        fail(where + ", outside its box", c.text, size.x, c.rect.w);
      }
    }
  }

  std::string name_;
  frontend::TextMeasure& measure_;
  int failures_ = 0;
  std::set<std::string> said_;
};

bool read(const char* path, std::string& text) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return false;
  text.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
  return !in.bad();
}

std::string language_of(std::string_view path) {
  path = path.substr(path.find_last_of('/') + 1);
  return std::string(path.substr(0, path.rfind('.')));
}

}  // namespace

int main(int argc, char** argv) {
  if (TTF_Init() != 0) {
    std::fprintf(stderr, "orbovarn-text-fit: %s\n", TTF_GetError());
    return 2;
  }
  desktop::FontShelf fonts;
  desktop::TextCache measure(nullptr, fonts);  // measures only: it renders nothing
  std::vector<std::pair<std::string, i18n::Catalog>> catalogues{{"the game's own texts", i18n::Catalog()}};
  for (int i = 1; i < argc; ++i) {
    std::string text, error;
    if (!read(argv[i], text)) {
      std::fprintf(stderr, "orbovarn-text-fit: %s cannot be read\n", argv[i]);
      return 2;
    }
    std::optional<i18n::Catalog> catalogue = i18n::Catalog::read(language_of(argv[i]), text, error);
    if (!catalogue) {
      std::fprintf(stderr, "orbovarn-text-fit: %s: %s\n", argv[i], error.c_str());
      return 2;
    }
    catalogues.emplace_back(language_of(argv[i]) + ".po", std::move(*catalogue));
  }
  int failures = 0;
  for (const auto& [name, catalogue] : catalogues) {
    headless::Peer peer;
    peer.ui.set_texts(catalogue);
    FitCheck check(name, measure);
    check.check(peer.ui);
    check.frames(peer.ui);
    failures += check.failures();
  }
  fonts.clear();
  TTF_Quit();
  return failures ? 1 : 0;
}
