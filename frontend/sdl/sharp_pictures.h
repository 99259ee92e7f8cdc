// Pictures shown larger than their own size, drawn from their 2x or 3x versions resized to the exact window pixels.
#pragma once

#include <SDL_render.h>

#include <cstddef>
#include <functional>
#include <memory>
#include <map>
#include <optional>
#include <set>
#include <compare>
#include <utility>

#include "assets/hires/rgba_image.h"
#include "ui/picture.h"
#include "frontend/sdl/sdl_ptr.h"

namespace desktop {

// A picture whose window rectangle is larger than the picture is drawn from
// the smallest sharper version at least as large, resized on the CPU in
// premultiplied colour to exactly that rectangle (only the part inside the
// renderer's clip, for a large background of which little shows) and copied
// 1:1: the same
// window pixels are covered as by the picture itself, edges blend smoothly
// and no renderer's own filtering or blend modes are relied on. Versions are
// decoded when first needed, and whatever a frame did not draw is let go at
// its end, so only the showing screen's pictures, at the window's size, are
// held.
class SharpPictures {
 public:
  // Without `ready`, every version is decoded and resized when first drawn.
  // With it, a large one (a background) is decoded and resized on a worker
  // thread, so no frame waits for it: meanwhile draw() returns false and the
  // picture itself is drawn. The worker calls `ready` from its thread when
  // one is done; take_finished() then makes it ready to draw.
  explicit SharpPictures(SDL_Renderer* renderer, std::function<void()> ready = {});
  ~SharpPictures();
  SharpPictures(const SharpPictures&) = delete;
  SharpPictures& operator=(const SharpPictures&) = delete;

  // Makes textures of what the worker has resized; true when any came, and
  // the frame should be drawn again.
  bool take_finished();

  // Draws `asset` over `dst` (window pixels; the renderer's clip applies).
  // A see-through bitmap shows what lies behind its background; otherwise
  // a bitmap's background keeps its key colour, as when drawn at 1x. Returns
  // false, drawing nothing, when the picture's own pixels are enough for
  // `dst`, or its sharper version cannot be had; the caller then draws the
  // picture itself.
  // Given `shown`, the part resized is the one inside `shown` rather than
  // the renderer's clip, which then only limits what is copied: a frame
  // drawn again in pieces reuses the whole frame's resized pictures.
  bool draw(const ui::ImageAsset& asset, const SDL_Rect& dst, bool see_through, const SDL_Rect* shown = nullptr);
  // Keeps what draw() would use for the same arguments past end_frame(),
  // for a picture the frame shows but a piece of it does not redraw.
  void keep(const ui::ImageAsset& asset, const SDL_Rect& dst, bool see_through, const SDL_Rect& shown);
  // Whether a sharper version of `asset` is on its way from the worker.
  bool awaited(const ui::ImageAsset& asset) const { return awaited_.count(&asset) != 0; }

  // Lets go of every version and resized picture this frame did not draw.
  void end_frame();

  // Bytes of decoded versions and resized pixels held now.
  std::size_t held_bytes() const;

 private:
  // A picture resized to `width` x `height`, of which the part from (x, y)
  // of w x h pixels is kept.
  struct Size {
    const ui::ImageAsset* asset;
    int width, height, x, y, w, h;
    bool see_through;
    auto operator<=>(const Size&) const = default;
  };
  struct Resized {
    TexturePtr texture;
    std::size_t bytes = 0;
    bool drawn = false;  // in the frame being drawn
  };
  struct Version {
    hires::RgbaImage pixels;
    bool drawn = false;
  };

  // The resized part of `asset` drawn over `dst` inside `limit`, with its
  // scale; none when the picture's own pixels are enough or nothing shows.
  std::optional<std::pair<Size, int>> size_for(const ui::ImageAsset& asset, const SDL_Rect& dst, bool see_through,
                                               const SDL_Rect& limit) const;
  struct Worker;
  const hires::RgbaImage* version(const ui::ImageAsset& asset, int scale);
  // A version that large is resized as it is decoded and never held whole.
  static bool large(const ui::ImageAsset& asset, int scale);
  static std::optional<hires::RgbaImage> resize_large(const Size& size, int scale);
  SDL_Texture* upload(const Size& size, hires::RgbaImage& pixels);
  SDL_Texture* texture(const Size& size, int scale);
  SDL_Renderer* renderer_;
  SDL_BlendMode premultiplied_;  // SDL_BLENDMODE_INVALID where the renderer cannot blend premultiplied colour
  int max_side_ = 0;             // the largest texture the renderer takes
  std::map<std::pair<const ui::ImageAsset*, int>, Version> versions_;
  std::map<Size, Resized> resized_;
  std::set<const ui::ImageAsset*> failed_;
  // The key colour of each bitmap drawn without its see-through.
  std::map<const ui::ImageAsset*, SDL_Color> keys_;
  std::multiset<const ui::ImageAsset*> awaited_;  // one entry for each size asked of the worker
  std::unique_ptr<Worker> worker_;  // the last member: its thread stops first
};

}  // namespace desktop
