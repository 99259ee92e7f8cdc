// Putting a frame's drawing commands on an SDL renderer.
#pragma once

#include <SDL_render.h>

#include <span>

#include "frontend/draw_list.h"
#include "frontend/sdl/picture_cache.h"
#include "frontend/sdl/sharp_pictures.h"
#include "frontend/sdl/text_cache.h"

namespace desktop {

// Draws `list` in order on `renderer`, whose output is the list's size, and
// leaves it unclipped; pictures come from `pictures`, texts from `texts`.
// Given `sharp`, a picture shown larger than its own size is drawn from its
// sharper version there. Given `areas`, only the pixels inside them are drawn
// and the rest keep what the renderer's target held.
void replay(const frontend::DrawList& list, SDL_Renderer* renderer, PictureCache& pictures, TextCache& texts,
            SharpPictures* sharp = nullptr, std::span<const frontend::Rect> areas = {});

}  // namespace desktop
