// What a key is called where the player reads it: the settings menu's bindings and its questions.
#pragma once

#include <string>

#include "i18n/catalog.h"

namespace frontend {

// The name printed on the key ("W", "F5", "Shift"), or said in the player's
// language where the key has no print of its own (the arrows, the space bar).
std::string key_name(int vk, const i18n::Catalog& texts);

}  // namespace frontend
