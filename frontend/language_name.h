// A language's name in itself, as its own catalogue gives it, for the settings menu's choice of language.
#pragma once

#include <string>

#include "i18n/catalog.h"

namespace frontend {

// "Русский" in the game's own texts, "English" in the English catalogue;
// a catalogue that does not name its language goes by its code.
std::string language_name(const i18n::Catalog& texts);

}  // namespace frontend
