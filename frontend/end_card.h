// After the victory, where the game has no screen left to show: a card that says so, with a button to play again.
#pragma once

#include "frontend/backend.h"
#include "frontend/draw_list.h"
#include "frontend/geometry.h"
#include "frontend/text_measure.h"
#include "frontend/viewport.h"
#include "i18n/catalog.h"

namespace frontend {

// The card's button, in logical points of the whole picture.
Rect end_card_button();

// The card for an output of the view's size in the game's language, its
// button pushed in or not.
DrawList build_end_card(const Viewport& view, TextMeasure& measure, const i18n::Catalog& catalog, bool pushed);

// Shows the card on `backend` until its button is clicked (or Enter or Space
// is pressed): true then; false when the session ends first. It changes
// nothing by itself, so between the player's events it sleeps.
bool show_end_card(Backend& backend, const i18n::Catalog& catalog);

}  // namespace frontend
