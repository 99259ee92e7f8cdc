// The checks a record ends with: queries of the state the game is in, each with its answers, so the record checks itself.
#pragma once

#include <iosfwd>

#include "screens/game.h"

namespace commands {

// Writes `screen`, a `get` of each value a record checks (the hero's
// variables, the showing screen's variables and the places of its
// pictures), and `message` while the box is open, each line followed by its
// answers as "#> " lines: run, the block answers the same if the game is in
// the same state.
void write_checks(Game& game, std::ostream& out);

}  // namespace commands
