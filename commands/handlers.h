// The commands' handlers, one function each, listed in the command table (commands/command_table.cpp).
#pragma once

#include <string>

#include "commands/call.h"

namespace commands::handlers {

// Input, as the player gives it (commands/input_commands.cpp).
std::string key(Call& call);
std::string click(Call& call);
std::string menu(Call& call);
std::string hover(Call& call);
std::string ok(Call& call);
std::string close(Call& call);
// Time (commands/input_commands.cpp).
std::string wait(Call& call);
// Reading and changing the game's values (commands/value_commands.cpp).
std::string get(Call& call);
std::string set(Call& call);
std::string screen(Call& call);
std::string order(Call& call);
std::string message(Call& call);
// The language of the game's texts (commands/language_command.cpp).
std::string lang(Call& call);
// Saved games (commands/save_commands.cpp).
std::string save(Call& call);
std::string load(Call& call);
std::string resume(Call& call);

}  // namespace commands::handlers
