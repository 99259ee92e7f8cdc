// The player's settings as the frontend uses them: the language, the walking keys, full screen, reduced motion, the sound's volumes.
#pragma once

#include <string>

#include "frontend/key_bindings.h"
#include "frontend/sound_volumes.h"

namespace frontend {

// What the settings menu shows and changes; the session reads it from the
// settings store at start and keeps it there whenever it changes.
struct PlayerSettings {
  std::string language;  // a catalogue's code; the game's own language's is "ru"
  KeyBindings keys = KeyBindings::defaults();
  bool fullscreen = false;
  // What happens shows without motion: the feedback and anything that moves
  // sprites read this one field, as the loop hands it to them.
  bool reduced_motion = false;
  // Asked for where the menu cannot undo it (the command line): the row shows it, fixed.
  bool reduced_motion_forced = false;
  SoundVolumes sound = {};
  friend bool operator==(const PlayerSettings&, const PlayerSettings&) = default;
};

// A language the menu offers, by its name in itself ("English").
struct LanguageName {
  std::string code, name;
};

}  // namespace frontend
