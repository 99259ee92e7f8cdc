// The writes, and a failure told once.
#include "frontend/session/save_writer.h"

namespace session {

// Hands each write or clearing to the store and passes the result to one place, which turns it
// into news for the player.
void SaveWriter::write(const std::string& bytes) {
  std::string error;
  const bool ok = store_.write(bytes, error);
  went(ok, error);
}

void SaveWriter::remove() {
  std::string error;
  const bool ok = store_.clear(error);
  went(ok, error);
}

void SaveWriter::went(bool ok, const std::string& error) {
  last_ok_ = ok;
  if (ok) {
    if (!told_.empty() && tell_) {
      tell_(SaveNews::WritesAgain, "the game is saved again, in " + store_.where(saves::Store::Which::Save));
    }
    told_.clear();
    return;
  }
  // Only the same error again stays silent; a different one replaces it and is told at once.
  if (error == told_) return;
  told_ = error;
  if (tell_) tell_(SaveNews::CannotWrite, "the game cannot be saved: " + error + "; it plays on, and is saved again once it can be");
}

}  // namespace session
