// The whole game as a save holds it: each value that differs from a fresh game's, taken from a game and written back into a fresh one.
#pragma once

#include <cstdint>
#include <string>

#include "saves/save_format.h"
#include "screens/game.h"

namespace saves {

// The fingerprint of a fresh game: every value a save holds, as the game
// starts. A save is taken against it, so only a game whose screens start
// the same reads it back as it was.
std::uint32_t screens_fingerprint();

// Everything the game holds that a later game reads or shows: the values
// of the table marked as saved (values/game_values.h) that differ from a
// fresh game's, with the clock, the showing screen and every running
// timer's next tick always. A caption or hint that shows its layout's text
// is kept in the game's own language, whatever the game speaks, and read
// back in the language of the game it goes into. A handler must not be half
// way: no message box may be open.
Contents capture(Game& game);
// The bytes of a save of `game`: encode(capture(game)).
std::string save_bytes(Game& game);

// Writes `contents` into `game`, which is fresh (made and never played:
// its clock at 0), so that it plays on as the game they were taken from.
// Empty, or why it could not be done in one line; `game` is then half
// written and is not to be played.
std::string restore(const Contents& contents, Game& game);
// restore() into a fresh game of its own, which is thrown away: the same
// answer, with nothing changed.
std::string check(const Contents& contents);

}  // namespace saves
