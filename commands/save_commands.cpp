// Saved games as commands: the game written to a file, and a saved game put in place of the running one.
#include <string>

#include "commands/handlers.h"
#include "commands/words.h"
#include "files/write_atomically.h"
#include "saves/file_store.h"
#include "saves/game_state.h"
#include "saves/one_line.h"

namespace commands::handlers {
namespace {

// While the box is open a handler waits half way, and that cannot be saved.
constexpr std::string_view kMidHandler = "while a message box is open the game waits inside a handler: ";

// `bytes`, named `what` in an error, read and put in place of the game.
std::string start_from(Call& call, std::string_view bytes, const std::string& what) {
  if (call.game.ui.message_open()) return std::string(kMidHandler) + "nothing can be loaded";
  const saves::Decoded decoded = saves::decode(bytes);
  if (decoded.flaw != saves::Flaw::None) return what + " " + std::string(saves::describe(decoded.flaw));
  if (std::string why = call.restart(decoded.contents); !why.empty()) return what + " " + why;
  return {};
}

}  // namespace

std::string save(Call& call) {
  if (call.game.ui.message_open()) return std::string(kMidHandler) + "nothing can be saved";
  std::string error;
  if (!files::write_atomically(std::string(call.args[0]), saves::save_bytes(call.game), error)) return error;
  return {};
}

std::string load(Call& call) {
  const std::string path(call.args[0]);
  std::string bytes, error;
  switch (saves::read_save_file(path, bytes, error)) {
    case saves::Store::Found::Nothing: return "cannot load " + quoted(path) + ": there is no such file";
    case saves::Store::Found::Unreadable: return error;
    case saves::Store::Found::Bytes: break;
  }
  return start_from(call, bytes, quoted(path));
}

std::string resume(Call& call) {
  const std::optional<std::string> bytes = saves::from_line(call.args[0]);
  if (!bytes) return "not a saved game written on one line: " + quoted(call.args[0]);
  return start_from(call, *bytes, "the saved game on the line");
}

}  // namespace commands::handlers
