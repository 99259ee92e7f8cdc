// The game's desktop as its handlers see it: screens, switching, input, timers and the message box.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "i18n/catalog.h"
#include "ui/clock.h"
#include "ui/layout.h"
#include "ui/picture.h"
#include "ui/screen.h"
#include "ui/timers.h"

namespace ui {

// Runs the nested event loop of an open message box until the player
// dismisses it (Platform::dismiss_message) or the game ends. Timers keep
// ticking inside it. The frontends' shared game loop (frontend/game_loop.h),
// the simulator and the fuzzer each provide one.
class ModalHost {
 public:
  virtual ~ModalHost() = default;
  virtual void run_message_loop() = 0;
};

// Told of each key press, click and menu command the platform delivers to a
// screen, just before its handler runs and just after: a frontend derives what
// the player should see and hear of it without any handler knowing.
class InputWatcher {
 public:
  virtual ~InputWatcher() = default;
  virtual void before_input() = 0;
  // `target` is the component clicked (a menu item for a menu command), or
  // nullptr for a key press with code `key`.
  virtual void after_input(const Component* target, int key) = 0;
};

class Platform {
 public:
  using PictureSource = std::function<const ImageAsset*(std::string_view)>;

  // `clock` is the game's time, which only the loop, the simulator and a
  // saved game read back move.
  Platform(VirtualClock& clock, PictureSource pictures);
  Platform(const Platform&) = delete;
  Platform& operator=(const Platform&) = delete;

  VirtualClock& clock() { return clock_; }
  const VirtualClock& clock() const { return clock_; }
  Timers& timers() { return timers_; }

  // Builds a screen from its layout, hidden, its components in the order of
  // the rows; the caller binds their handlers (ui::wire). A row naming a
  // missing picture, or two rows with one name, is a broken layout: the game
  // stops at start with a message.
  Screen& create_screen(const ScreenDesign& design, std::span<const Row> rows);
  const std::vector<std::unique_ptr<Screen>>& screens() const { return screens_; }
  Screen* find_screen(std::string_view name) const;

  // Shows a screen; it becomes the active screen that receives key presses.
  void show(Screen& s);
  void hide(Screen& s);
  // Hide and disable `from`, then show and enable `to`.
  void switch_screen(Screen& from, Screen& to);
  // The screen that receives input, or nullptr when none is showing.
  Screen* active() const { return active_; }

  // Gives `to` the picture `from` holds now; blank if it holds none.
  static void copy_picture(Component& to, const Component& from) { to.picture = from.picture; }
  // The picture a layout row showing `asset` gets; blank for a name the game has no picture of.
  Picture picture(std::string_view asset) const { return Picture(pictures_ ? pictures_(asset) : nullptr); }

  // Input, all on the active screen; ignored while a message box is open or
  // the active screen is disabled.
  void key_down(int virtual_key);
  // A click on `c`, found by the click rule (Screen::clickable_at) on the
  // active screen; a component of another screen, or one hidden or disabled
  // since it was found, takes no click.
  void click(const Component& c);
  // The click rule at a point of the active screen's client area, then click().
  void click_at(std::int32_t x, std::int32_t y);
  bool menu(std::string_view item);
  // The hint shown where the pointer rests, or an empty text.
  std::string hint_at(std::int32_t x, std::int32_t y) const;

  // A modal message with an OK button, shown translated; returns once it is dismissed.
  void message(std::string text);
  bool message_open() const { return message_open_; }
  const std::string& message_text() const { return message_text_; }
  void dismiss_message() { message_open_ = false; }
  void set_modal_host(ModalHost* host) { modal_host_ = host; }
  void set_input_watcher(InputWatcher* watcher) { watcher_ = watcher; }

  // The language of every text the screens show: each caption and hint
  // that still shows its layout's text, and the open message, turn into
  // their translations in `texts`, which must outlive its use here. A text a
  // handler wrote (a number) stays as it is.
  void set_texts(const i18n::Catalog& texts);
  const i18n::Catalog& texts() const { return *texts_; }
  // The catalogues the game can speak, which must outlive their use here;
  // none until an entry gives them.
  void set_catalogues(i18n::Catalogues* all) { catalogues_ = all; }
  // Speaks `language` (its code, "en"): the texts of its catalogue, or for the
  // game's own language its own texts. False, with `error` saying why (not
  // naming the language, which may be anything), and the texts as they
  // were, for a language there is no catalogue of or one that cannot be read.
  bool set_language(std::string_view language, std::string& error);

  // The card that teaches the game, line by line (screens/guide.h); the
  // frontend shows it at the first start and on request.
  void set_guide(std::span<const NoteLine> lines) { guide_ = lines; }
  std::span<const NoteLine> guide() const { return guide_; }

  // The window's close control: the game ends, whichever screen shows.
  void close_window() { quit_ = true; }
  // Closes a screen: hides it; the game ends when no screen is left showing.
  void close_screen(Screen& s);
  bool quit_requested() const { return quit_; }

 private:
  void raise_click(Component& c);

  VirtualClock& clock_;
  Timers timers_;
  PictureSource pictures_;
  std::vector<std::unique_ptr<Screen>> screens_;
  Screen* active_ = nullptr;
  ModalHost* modal_host_ = nullptr;
  InputWatcher* watcher_ = nullptr;
  bool message_open_ = false;
  std::string message_source_, message_text_;
  const i18n::Catalog* texts_;
  i18n::Catalogues* catalogues_ = nullptr;
  std::span<const NoteLine> guide_;
  bool quit_ = false;
};

}  // namespace ui
