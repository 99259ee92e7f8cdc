// Which sharper version of a picture is drawn over a window rectangle, and which part of it is resized.
#pragma once

#include <SDL_rect.h>

#include <compare>
#include <optional>

#include "assets/hires/resample.h"
#include "ui/picture.h"

namespace desktop {

// A picture's version `scale` times as large, resized to width x height, of
// which only the part from (x, y) of w x h pixels is made: the rest lies
// outside what the window shows.
struct SharpSize {
  const ui::ImageAsset* asset = nullptr;
  int scale = 0;
  int width = 0, height = 0;
  int x = 0, y = 0, w = 0, h = 0;
  bool see_through = false;
  auto operator<=>(const SharpSize&) const = default;

  hires::Area part() const { return {x, y, w, h}; }
  bool shows() const { return w > 0 && h > 0; }
};

// The size `asset` takes drawn over `dst`, of which the part inside `limit`
// shows (none of it may); none when the picture's own pixels are enough for
// `dst`, or `dst` is larger than `max_side` either way.
std::optional<SharpSize> sharp_size(const ui::ImageAsset& asset, const SDL_Rect& dst, bool see_through,
                                    const SDL_Rect& limit, int max_side);

// Whether the version is large enough (a background) to be resized as it is
// decoded and never held whole: it is drawn at one size, and only its resized
// part stays. Smaller ones (sprites) are held while shown, for their other sizes.
bool resized_while_decoded(const ui::ImageAsset& asset, int scale);

}  // namespace desktop
