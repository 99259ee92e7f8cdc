// The save, else its backup; each bad one set aside with a line.
#include "saves/look_for_save.h"

#include "saves/game_state.h"

namespace saves {
namespace {

// Reads one of the two: the game, or why it is no game to offer (empty when there is nothing).
std::optional<Contents> read_game(Store& store, Store::Which which, std::string& why) {
  std::string bytes, error;
  switch (store.read(which, bytes, error)) {
    case Store::Found::Nothing: return std::nullopt;
    case Store::Found::Unreadable: why = error; return std::nullopt;
    case Store::Found::Bytes: break;
  }
  Decoded decoded = decode(bytes);
  if (decoded.flaw != Flaw::None) {
    why = store.where(which) + " " + std::string(describe(decoded.flaw));
    return std::nullopt;
  }
  if (const std::string fault = check(decoded.contents); !fault.empty()) {
    why = store.where(which) + " " + fault;
    return std::nullopt;
  }
  return std::move(decoded.contents);
}

}  // namespace

Looked look_for_save(Store& store, const std::function<void(const std::string& line)>& tell) {
  using Which = Store::Which;
  Looked looked;
  std::string why;
  looked.game = read_game(store, Which::Save, why);
  if (looked.game || why.empty()) return looked;
  // The backup counts only in place of a bad save, never of none.
  std::string backup_why;
  std::optional<Contents> backup = read_game(store, Which::Backup, backup_why);
  // Each bad one goes aside with its line; false when it cannot be moved.
  const auto put_aside = [&](Which which, const std::string& head, const std::string& reason, std::string_view next) {
    std::string error;
    const std::optional<std::string> aside = store.set_aside(which, error);
    if (!aside) {
      tell(head + reason + "; nor can it be set aside (" + error + "), so this game is not saved, not to write over it");
      return false;
    }
    tell(head + reason + "; it is kept as " + *aside + ", and " + std::string(next));
    return true;
  };
  if (!put_aside(Which::Save, "the saved game cannot be continued: ", why,
                 backup ? "the game saved before it is offered instead" : "a new game starts")) {
    looked.setback = Setback::Stuck;
    looked.may_write = false;
    return looked;
  }
  if (backup) {
    looked.game = std::move(backup);
    looked.setback = Setback::SetAside;
    return looked;
  }
  looked.setback = Setback::SetAsideNoneLeft;
  // A bad backup would be written over by the next save but one: it goes aside too.
  if (!backup_why.empty() &&
      !put_aside(Which::Backup, "the game saved before it cannot be continued either: ", backup_why,
                 "a new game starts")) {
    looked.setback = Setback::Stuck;
    looked.may_write = false;
  }
  return looked;
}

}  // namespace saves
