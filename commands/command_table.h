// The command language: every command a simulator script, a record and the page's test entry may hold, with what it takes and what runs it.
#pragma once

#include <cstddef>
#include <span>
#include <string>
#include <string_view>

namespace commands {

struct Call;

struct Command {
  std::string_view name;
  // How many words may follow the name.
  std::size_t least, most;
  // What a line with another number of them is told; empty for
  // "NAME takes N argument(s)".
  std::string_view takes;
  // Runs the command: an empty text, or the reason it failed.
  std::string (*run)(Call& call);
};

// Every command, in the order the simulator's page lists them.
std::span<const Command> all_commands();
// The command called `name`, or nullptr.
const Command* find_command(std::string_view name);

}  // namespace commands
