// Writing the saves the game makes as it is played: at once, or on a thread of their own so the game never waits for the disk; a failure said once, and the game plays on.
#pragma once

#include <functional>
#include <string>

#include "saves/store.h"

namespace session {

// What the player is told about keeping the game, besides a line for the log
// (the page's sentences, in frontend/web/script/saves.js, follow this order).
enum class SaveNews {
  SetAsideBackupOffered,  // a bad save was set aside; the one before it is offered
  SetAsideNewGame,        // a bad save was set aside; a new game starts
  Stuck,                  // a bad save could not be set aside: nothing is saved
  NothingToContinue,      // a continue was asked for, and there is no save
  CannotWrite,            // the save cannot be written (a full disk, a read-only folder, the storage closed)
  WritesAgain,            // and now it can
};
using Tell = std::function<void(SaveNews news, const std::string& line)>;

class SaveWriter {
 public:
  SaveWriter(saves::Store& store, Tell tell) : store_(store), tell_(std::move(tell)) {}
  virtual ~SaveWriter() = default;
  SaveWriter(const SaveWriter&) = delete;
  SaveWriter& operator=(const SaveWriter&) = delete;

  // The game's newest save: written before put() returns.
  virtual void put(std::string bytes) { write(bytes); }
  // The game was won: its save and the backup go.
  virtual void clear() { remove(); }
  // Everything put is written; false when the last of it could not be.
  virtual bool finish() { return last_ok_; }

 protected:
  // Each does its work and tells of a failure once, until it works again.
  void write(const std::string& bytes);
  void remove();

 private:
  void went(bool ok, const std::string& error);

  saves::Store& store_;
  Tell tell_;
  bool last_ok_ = true;
  std::string told_;  // the failure last told, until a write works
};

}  // namespace session
