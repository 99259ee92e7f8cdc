// The page's language and settings as the game's C++ side gets them: catalogues fetched from the site, settings from localStorage.
#pragma once

#include <string>

#include "i18n/catalog.h"
#include "settings/settings.h"

namespace web {

// The site's catalogues (the page's own fetched already by the loader), each read when first asked for.
i18n::Catalogues site_catalogues();
// The language the page chose from the browser's (texts.js).
std::string page_language();

// The settings the browser keeps; a text that is no settings is set aside
// under a key of its own, with one line on the console, and gives the defaults.
settings::Settings load_settings();
// Keeps them; false, with a line on the console, when the browser will not.
bool save_settings(const settings::Settings& s);

}  // namespace web
