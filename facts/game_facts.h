// Filling the frontend's facts about the game from the game itself: its arenas, shops, slots and panels.
#pragma once

#include "frontend/game_facts.h"
#include "screens/game.h"

namespace facts {

// Read when the game has just been made, before it is played: an enemy's
// health bar is full at what its arena gives it on every entry, or, for a
// boss whose hit points carry over, at what the boss starts the game with.
frontend::GameFacts of(Game& game);

}  // namespace facts
