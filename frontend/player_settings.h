// The player's settings as the frontend uses them: the language, the walking keys, full screen.
#pragma once

#include <string>

#include "frontend/key_bindings.h"

namespace frontend {

// What the settings menu shows and changes; the session reads it from the
// settings store at start and keeps it there whenever it changes.
struct PlayerSettings {
  std::string language;  // a catalogue's code; the game's own language's is "ru"
  KeyBindings keys = KeyBindings::defaults();
  bool fullscreen = false;
  friend bool operator==(const PlayerSettings&, const PlayerSettings&) = default;
};

// A language the menu offers, by its name in itself ("English").
struct LanguageName {
  std::string code, name;
};

}  // namespace frontend
