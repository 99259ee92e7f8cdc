// A fuzzer event as the simulator line a player's same input is written as, so random games can be run as simulator scripts.
#pragma once

#include <string>

#include "fuzz/event_codec.h"
#include "ui/platform.h"

namespace fuzz {

// The simulator line that gives the game `event`, as `ui` stands now (a
// component or a menu item is named as the showing screen has it); empty
// for an event that is nothing to the game now (a dismissal with no box
// open, a click on a screen with no components).
std::string simulator_line(const Event& event, const ui::Platform& ui);

}  // namespace fuzz
