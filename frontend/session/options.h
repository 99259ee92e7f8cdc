// What a run of the game is asked for, wherever the asking came from: the command line, the page's address.
#pragma once

#include <string>

namespace session {

// How the player wants the game: kept out of the game's own state, and the
// same on the desktop and the page.
struct Preferences {
  // A game kept from before: offered at the title screen, taken up at once,
  // or set aside for a new one.
  enum class Start { Ask, Continue, New };
  Start start = Start::Ask;
  // The texts' language; empty for the game's own.
  std::string language;
  // The sound off from the start (--mute), whatever the settings keep.
  bool muted = false;
  // What happens shows without motion whatever the settings say (the
  // command line asks for it).
  bool reduced_motion = false;
  // The system's wish for less motion (the browser's): the setting while the
  // player has not chosen one in the menu.
  bool system_reduced_motion = false;
};

struct Options {
  // A file to write the record of the game into; empty for none.
  std::string record;
  // A record file to play before the player takes over; empty for none.
  std::string replay;
  Preferences preferences;
};

}  // namespace session
