// The settings menu over the game: its two pages and their rows, the mark moved by keys, pointer, touch or a pad, a key bound to walking, and what a row asks of the loop.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "frontend/geometry.h"
#include "frontend/input.h"
#include "frontend/player_settings.h"
#include "frontend/viewport.h"

namespace frontend {

class SettingsMenu {
 public:
  enum class Page : std::uint8_t { Main, Keys };
  enum class Item : std::uint8_t {
    Continue, Language, FullScreen, Guide, Keys, ReducedMotion, Music, Effects, Sound, Quit,  // the main page
    Walk, Reset, Back,                                   // the keys' page
  };
  struct Row {
    Item item;
    Direction direction = Direction::Up;  // a Walk row's
  };
  // What is being asked of the player on the keys' page.
  enum class Asking : std::uint8_t {
    None,
    Key,   // the next key pressed goes in the marked slot
    Move,  // that key walks elsewhere already: move it here? (yes or no)
  };
  // What an input leaves the loop to do.
  enum class Outcome : std::uint8_t {
    None,
    Closed,      // the menu is closed: the game goes on
    Changed,     // settings() changed (a language, a key): to be applied and kept
    FullScreen,  // switch full screen and back
    Guide,       // show the card that teaches the game over the menu
    Quit,        // end the game, as the window's close control does
  };
  // Which rows there are: a backend that cannot go full screen has none for
  // it, and one that plays no sound none for the volumes.
  struct Offer {
    bool fullscreen = true;
    bool sound = true;
  };
  // How far Left and Right move a volume, in percent.
  static constexpr int kVolumeStep = 10;

  // Opens on its main page, the mark on its first row, showing `now`.
  void open(const PlayerSettings& now, std::vector<LanguageName> languages, Offer offer);
  void close();
  bool is_open() const { return open_; }

  // A device's request (see MenuAction).
  Outcome act(MenuAction action);
  // A key pressed while the menu is open, as the keyboard gave it: taken for
  // a binding while one is asked, otherwise Esc backs out, Enter and Space
  // choose, the arrows and the keys bound to walking move, and Delete or
  // Backspace takes the marked key away from its direction.
  Outcome key(int vk);
  // The pointer, a touch or a click: the row under it is marked, and a press
  // and release on the same row (or on one of its arrows) takes it.
  Outcome pointer(const InputEvent& event, const Viewport& view);

  // The settings as the menu has left them.
  const PlayerSettings& settings() const { return settings_; }
  // Full screen came or went, by the menu or otherwise (F11).
  void show_fullscreen(bool on) { settings_.fullscreen = on; }
  // The sound muted or not, by M while the menu is open.
  void show_sound(const SoundVolumes& sound) { settings_.sound = sound; }
  // The language the game speaks after all (one whose texts could not be had is not spoken).
  void show_language(std::string code) { settings_.language = std::move(code); }

  Page page() const { return page_; }
  std::span<const Row> rows() const { return rows_; }
  int marked() const { return marked_; }
  // The marked key of a Walk row: 0 or 1.
  int column() const { return column_; }
  Asking asking() const { return asking_; }
  // The key the Move question is about, and the slot it would leave.
  int moving_key() const { return moving_; }
  KeyBindings::Slot moving_from() const { return moving_from_; }
  // Whether the question's mark is on Yes.
  bool yes_marked() const { return yes_; }
  // The last key offered for a binding is one the frontend keeps.
  bool refused() const { return refused_; }
  const std::vector<LanguageName>& languages() const { return languages_; }
  // The name of the language shown now.
  std::string_view language_name() const;
  // Whether a click where the pointer is would do something.
  bool over_clickable() const { return hover_.kind != Target::Kind::None; }

  // Where everything lies, in logical points of the whole picture; drawing
  // and the pointer use the same places.
  struct Layout {
    Rect panel, title, footer;
    std::vector<Rect> rows;
    Rect question, yes, no;  // the Move question's box and its buttons
  };
  Layout layout() const;
  // A row's arrows for a value (the language), and a Walk row's two keys.
  static Rect less_arrow(const Rect& row);
  static Rect more_arrow(const Rect& row);
  static Rect key_cell(const Rect& row, int column);

 private:
  struct Target {
    enum class Kind : std::uint8_t { None, Row, Less, More, Cell, Yes, No } kind = Kind::None;
    int row = -1, column = 0;
    friend bool operator==(const Target&, const Target&) = default;
  };
  Target target_at(Point logical) const;
  Outcome take(const Target& target);
  void show_page(Page page, int mark);
  Outcome move(int rows);
  Outcome change(int by);
  Outcome choose();
  Outcome toggle_motion();
  Outcome back();
  Outcome offered(int vk);
  Outcome answer(bool yes);
  KeyBindings::Slot marked_slot() const { return {rows_[marked_].direction, column_}; }

  bool open_ = false;
  PlayerSettings settings_;
  std::vector<LanguageName> languages_;
  Offer offer_;
  Page page_ = Page::Main;
  std::vector<Row> rows_;
  int marked_ = 0, column_ = 0;
  Asking asking_ = Asking::None;
  int moving_ = 0;
  KeyBindings::Slot moving_from_;
  bool yes_ = true;
  bool refused_ = false;
  Target pressed_, hover_;
};

}  // namespace frontend
