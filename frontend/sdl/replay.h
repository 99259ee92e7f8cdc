// Putting a frame's drawing commands on an SDL renderer.
#pragma once

#include <SDL_render.h>

#include "frontend/draw_list.h"
#include "frontend/sdl/picture_cache.h"
#include "frontend/sdl/text_cache.h"

namespace desktop {

// Draws `list` in order on `renderer`, whose output is the list's size, and
// leaves it unclipped; pictures come from `pictures`, texts from `texts`.
void replay(const frontend::DrawList& list, SDL_Renderer* renderer, const PictureCache& pictures, TextCache& texts);

}  // namespace desktop
