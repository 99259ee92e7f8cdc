// The language of the game's texts as a command: lang CODE.
#include <string>

#include "commands/handlers.h"
#include "commands/words.h"

namespace commands::handlers {

std::string lang(Call& call) {
  const std::string_view code = call.args[0];
  std::string error;
  if (!call.game.ui.set_language(code, error)) return "lang " + quoted(code) + ": " + error;
  return {};
}

}  // namespace commands::handlers
