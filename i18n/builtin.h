// The catalogues built into the program: every .po file of the game's po/ folder, each named by its language.
#pragma once

#include "i18n/catalog.h"

namespace i18n {

// The languages built in (en, ru, ...), each catalogue read when first asked for.
Catalogues builtin_catalogues();

}  // namespace i18n
