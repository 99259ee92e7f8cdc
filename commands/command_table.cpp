// The one table of commands: a new command is one row here and its handler.
#include "commands/command_table.h"

#include "commands/handlers.h"

namespace commands {
namespace {

constexpr Command kCommands[] = {
    {"key", 1, 2, "key takes a key code and a count of presses", handlers::key},
    {"click", 1, 2, "click takes X Y or a component name", handlers::click},
    {"menu", 1, 1, "", handlers::menu},
    {"hover", 2, 2, "", handlers::hover},
    {"wait", 1, 1, "", handlers::wait},
    {"get", 1, 1, "", handlers::get},
    {"set", 2, 2, "", handlers::set},
    {"screen", 0, 0, "", handlers::screen},
    {"order", 1, 1, "", handlers::order},
    {"message", 0, 0, "", handlers::message},
    {"ok", 0, 0, "", handlers::ok},
    {"close", 0, 0, "", handlers::close},
    {"lang", 1, 1, "", handlers::lang},
    {"save", 1, 1, "save takes a file name", handlers::save},
    {"load", 1, 1, "load takes a file name", handlers::load},
    {"resume", 1, 1, "resume takes a saved game written on one line", handlers::resume},
};

}  // namespace

std::span<const Command> all_commands() { return kCommands; }

const Command* find_command(std::string_view name) {
  for (const Command& c : kCommands) {
    if (c.name == name) return &c;
  }
  return nullptr;
}

}  // namespace commands
