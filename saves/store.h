// Where the game keeps its save and the one before it: a folder on the desktop, the browser's storage on the page.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace saves {

class Store {
 public:
  // The save, or the backup of the one before it.
  enum class Which { Save, Backup };
  enum class Found { Bytes, Nothing, Unreadable };

  virtual ~Store() = default;

  // Where it lies, as a line to the player names it.
  virtual std::string where(Which which) const = 0;
  // Its bytes (at most saves::kLargestSave); Unreadable, with `error` in one
  // line, for one that is there but cannot be read whole (too large, no
  // file, no permission).
  virtual Found read(Which which, std::string& bytes, std::string& error) = 0;
  // Puts `bytes` in place of the save so that a crash at any instant leaves
  // the old save or the new one; the old one becomes the backup. False, with
  // `error`, when it cannot; the save is then as it was.
  virtual bool write(std::string_view bytes, std::string& error) = 0;
  // Moves a bad one out of the way under a new name, never over anything:
  // that name, or none with `error`.
  virtual std::optional<std::string> set_aside(Which which, std::string& error) = 0;
  // The game was won: the save and its backup go, so the next start is a new game.
  virtual bool clear(std::string& error) = 0;
};

}  // namespace saves
