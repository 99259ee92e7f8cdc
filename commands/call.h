// What a command's handler is given: the game, the line's arguments, where answers go, and how time moves.
#pragma once

#include <cstdint>
#include <functional>
#include <iosfwd>
#include <span>
#include <string>
#include <string_view>

#include "saves/save_format.h"
#include "screens/game.h"

namespace commands {

// Moves the game's time on by `ms` milliseconds, delivering the ticks on the way.
using Wait = std::function<void(std::int64_t ms)>;

// Puts the saved game `saved` in place of the running one (`load`,
// `resume`): empty, or why it cannot be done here. Once it is done the
// game a call was given is gone.
using Restart = std::function<std::string(const saves::Contents& saved)>;

struct Call {
  Game& game;
  // The words after the command's name.
  std::span<const std::string_view> args;
  // The same as written, from the first argument to the end of the last.
  std::string_view arguments;
  // Each answer is one line here.
  std::ostream& out;
  const Wait& wait;
  const Restart& restart;
};

}  // namespace commands
