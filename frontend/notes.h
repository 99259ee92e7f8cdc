// The lines the frontend shows outside the layouts, in the game's language: a screen's notes (a class's values).
#pragma once

#include <string>

#include "frontend/painter.h"
#include "i18n/catalog.h"
#include "ui/layout.h"
#include "ui/screen.h"

namespace frontend {

// A line as the player reads it: translated, its count written in.
std::string note_text(const i18n::Catalog& texts, const ui::NoteLine& line);

// Each note of the showing screen in its box, over the screen's own drawing.
void draw_notes(Painter& painter, const ui::Screen& screen);

}  // namespace frontend
