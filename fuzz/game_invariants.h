// What must hold between any two events of a game, whatever the player did.
#pragma once

#include <cstdint>
#include <set>
#include <string>
#include <vector>

#include "screens/game.h"

namespace fuzz {

// Every variable the game keeps: the hero's, then each screen's, in the order
// of the table of the game's values (values/game_values.h).
std::vector<std::int32_t> all_values(Game& game);

// What a game went through so far that some rules depend on.
struct History {
  // The screens shown so far: a screen never shown yet is hidden but still
  // enabled, as every screen is created.
  std::set<std::string> shown;
  // The largest HeroSpeed a key was pressed with: no hero stands further
  // than that beyond a walking bound.
  std::int32_t longest_step = 0;
  // The attack beaten bosses paid since the hero was chosen or the slots
  // were last cleared.
  std::int32_t attack_rewards = 0;
};

// The first rule the game breaks now, or an empty text. `ended` tells that
// the run is over (won or closed), when no screen need be showing.
std::string broken_rule(Game& game, bool ended, const History& history);

// While the message box is open: its text is one of the game's.
std::string broken_message(const ui::Platform& ui);

// The first value that wrapped around between two snapshots of all_values:
// a jump from one end of the 32-bit range to the other, which no rule makes.
std::string wrapped_value(const std::vector<std::int32_t>& before, const std::vector<std::int32_t>& after);

}  // namespace fuzz
