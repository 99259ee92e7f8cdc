// When to save, and what a save is: the game's state, taken between handlers.
#include "frontend/session/autosave.h"

#include "saves/game_state.h"

namespace session {

bool Autosave::on_title_screen() const {
  const ui::Screen* showing = game_.ui.active();
  return showing == nullptr || showing == game_.Form1.screen;
}

void Autosave::continued() {
  saved_on_ = game_.ui.active();
  saved_at_ = game_.ui.clock().now_ms();
}

void Autosave::reached(std::int64_t game_ms, bool paused) {
  const bool pausing = paused && !was_paused_;
  was_paused_ = paused;
  if (won_ || stopped_ || on_title_screen()) return;
  if (game_.ui.active() != saved_on_ || pausing || game_ms - saved_at_ >= kEveryMs) save(game_ms);
}

void Autosave::save_now() {
  if (won_ || stopped_ || on_title_screen() || game_.ui.message_open()) return;
  save(game_.ui.clock().now_ms());
}

void Autosave::save(std::int64_t game_ms) {
  saved_on_ = game_.ui.active();
  saved_at_ = game_ms;
  writer_.put(saves::save_bytes(game_));
  if (saved_) saved_();
}

bool Autosave::finish() {
  if (stopped_) return writer_.finish();
  if (won_) {
    writer_.clear();
  } else {
    save_now();
  }
  return writer_.finish();
}

}  // namespace session
