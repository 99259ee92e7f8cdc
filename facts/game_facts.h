// Filling the frontend's facts about the game from the game itself: its arenas, shops, slots and panels.
#pragma once

#include "frontend/game_facts.h"
#include "screens/game.h"

namespace facts {

// An enemy's health bar is full at its arena's full hit points: what a
// revive gives back, and what a boss starts the game with.
frontend::GameFacts of(Game& game);

}  // namespace facts
