// What must hold between any two events of a game, whatever the player did.
#pragma once

#include <cstdint>
#include <set>
#include <string>
#include <vector>

#include "screens/game.h"

namespace fuzz {

// Every integer the game keeps: the hero's variables, then each screen's.
std::vector<std::int32_t> all_values(Game& game);

// The first rule the game breaks now, or an empty text. `ended` tells that
// the run is over (won or closed), when no screen need be showing; `shown`
// names the screens shown so far: a screen never shown yet is hidden but
// still enabled, as every screen is created.
std::string broken_rule(Game& game, bool ended, const std::set<std::string>& shown);

// The first value that wrapped around between two snapshots of all_values:
// a jump from one end of the 32-bit range to the other, which no rule makes.
std::string wrapped_value(const std::vector<std::int32_t>& before, const std::vector<std::int32_t>& after);

}  // namespace fuzz
