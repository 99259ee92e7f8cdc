// Pictures shown larger than their own size, drawn from their 2x or 3x versions resized to the exact window pixels.
#pragma once

#include <SDL_render.h>

#include <cstddef>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <tuple>
#include <vector>

#include "assets/hires/rgba_image.h"
#include "frontend/sdl/sdl_ptr.h"
#include "frontend/sdl/sharp_size.h"
#include "frontend/sdl/sharp_sources.h"
#include "frontend/sdl/sharp_upload.h"
#include "frontend/sdl/sharp_worker.h"
#include "ui/picture.h"

namespace desktop {

// A picture whose window rectangle is larger than the picture is drawn from
// the smallest sharper version at least as large, resized on the CPU in
// premultiplied colour to exactly that rectangle (only the part inside the
// renderer's clip, for a large background of which little shows) and copied
// 1:1: the same window pixels are covered as by the picture itself, edges
// blend smoothly and no renderer's own filtering or blend modes are relied
// on. Whatever a frame did not draw is let go at its end, so only the showing
// screen's pictures, at the window's size, are held. A version that cannot be
// made, memory running out included, leaves the picture to be drawn from its
// own pixels.
class SharpPictures {
 public:
  // Without `ready`, every version is made when first drawn. With it, a
  // large one (a background) is made on a worker thread, so no frame waits
  // for it: meanwhile draw() returns false and the picture itself is drawn.
  // The worker calls `ready` from its thread when one is done, and
  // take_finished() then hands it over.
  explicit SharpPictures(SDL_Renderer* renderer, std::function<void()> ready = {});
  SharpPictures(const SharpPictures&) = delete;
  SharpPictures& operator=(const SharpPictures&) = delete;

  // The pictures the worker finished with since the last call, each once:
  // made ready to draw, or given up and left to be drawn from their own
  // pixels. Wherever a frame shows one, it is to be drawn again. Those made
  // ready are also added to `made`, when given.
  std::vector<const ui::ImageAsset*> take_finished(std::vector<const ui::ImageAsset*>* made = nullptr);

  // Draws `asset` over `dst` (window pixels; the renderer's clip applies).
  // A see-through bitmap shows what lies behind its background; otherwise
  // a bitmap's background keeps its key colour, as when drawn at 1x. Returns
  // false, drawing nothing, when the picture's own pixels are enough for
  // `dst`, or its sharper version cannot be had; the caller then draws the
  // picture itself.
  // Given `shown`, the part resized is the one inside `shown` rather than
  // the renderer's clip, which then only limits what is copied: a frame
  // drawn again in pieces reuses the whole frame's resized pictures.
  // `mirrored` draws it with left and right swapped.
  bool draw(const ui::ImageAsset& asset, const SDL_Rect& dst, bool see_through, const SDL_Rect* shown = nullptr,
            bool mirrored = false);
  // Keeps what draw() would use for the same arguments past end_frame(),
  // for a picture the frame shows but a piece of it does not redraw.
  void keep(const ui::ImageAsset& asset, const SDL_Rect& dst, bool see_through, const SDL_Rect& shown,
            bool mirrored = false);
  // Whether a sharper version of `asset` is on its way from the worker.
  bool awaited(const ui::ImageAsset& asset) const { return awaited_.count(&asset) != 0; }
  // How many sizes were asked of the worker and not yet handed over: as many
  // `ready` calls are still to come, or came since the last take_finished().
  std::size_t awaited_count() const { return awaited_.size(); }

  // Lets go of every version and resized picture this frame did not draw.
  void end_frame();

  // Bytes of decoded versions and resized pixels held now.
  std::size_t held_bytes() const;

 private:
  using Bands = std::vector<SharpUpload::Band>;
  struct Resized {
    Bands bands;
    std::size_t bytes = 0;
    bool drawn = false;  // in the frame being drawn
  };
  // The textures of `size`, made now or asked of the worker; nullptr when
  // they are not to be had (yet).
  const Bands* texture(const SharpSize& size);
  // Keeps `pixels` as the textures of `size`; nullptr when they cannot be had.
  const Bands* upload(const SharpSize& size, std::optional<hires::RgbaImage> pixels);
  // `size` is not tried again; why, when worth a line, is said once a picture.
  void give_up(const SharpSize& size, const char* why);
  // Takes one entry of `asset` off the awaited ones.
  void arrived(const ui::ImageAsset* asset);
  // A size that failed, whatever part of it showed.
  static std::tuple<const ui::ImageAsset*, int, int> whole(const SharpSize& size) {
    return {size.asset, size.width, size.height};
  }

  SDL_Renderer* renderer_;
  int max_side_ = 0;  // the largest texture the renderer takes
  SharpUpload uploader_;
  HeldVersions versions_;
  std::map<SharpSize, Resized> resized_;
  std::set<std::tuple<const ui::ImageAsset*, int, int>> failed_;
  std::set<const ui::ImageAsset*> said_;  // pictures whose failure was reported
  std::multiset<const ui::ImageAsset*> awaited_;  // one entry for each size asked of the worker
  std::unique_ptr<SharpWorker> worker_;  // the last member: its thread stops first
};

}  // namespace desktop
