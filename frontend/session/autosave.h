// The game saved as it is played: at each change of screen, every 30 seconds of play, when it pauses and when it ends; never while a handler waits, and cleared after the victory.
#pragma once

#include <cstdint>
#include <functional>

#include "frontend/game_loop.h"
#include "frontend/session/save_writer.h"
#include "screens/game.h"

namespace session {

class Autosave final : public frontend::Checkpoint {
 public:
  // Game time between two saves while nothing else calls for one.
  static constexpr std::int64_t kEveryMs = 30'000;

  Autosave(Game& game, SaveWriter& writer) : game_(game), writer_(writer) {}

  // The game was read back from its save just now: that save is not written again.
  void continued();
  // Hears of each save made (the page's first one asks the browser to keep its storage).
  void on_saved(std::function<void()> saved) { saved_ = std::move(saved); }

  // Between two handlers: a save if the screen changed, the game has just
  // paused, or the last save is 30 seconds of play old. Nothing while the
  // title screen shows: nothing has been played yet.
  void reached(std::int64_t game_ms, bool paused) override;
  // A save now, unless a handler waits or the title screen shows.
  void save_now();
  // Nothing more is saved, nor cleared.
  void stop() { stopped_ = true; }
  // The victory's box has opened: once it closes the game is over, and
  // nothing more of it is saved.
  void won() { won_ = true; }
  // The game has ended: saved a last time, or after the victory its save
  // cleared. False when that could not be done.
  bool finish();

 private:
  bool on_title_screen() const;
  void save(std::int64_t game_ms);

  Game& game_;
  SaveWriter& writer_;
  std::function<void()> saved_;
  const ui::Screen* saved_on_ = nullptr;  // the screen showing at the last save
  std::int64_t saved_at_ = 0;             // its game time
  bool was_paused_ = false;
  bool won_ = false;
  bool stopped_ = false;
};

}  // namespace session
