// Frames drawn by SDL's software renderer into a surface, with no display, for pixel tests.
#pragma once

#include <ostream>
#include <span>

#include "frontend/draw_list.h"
#include "frontend/overlay.h"
#include "frontend/sdl/fonts.h"
#include "frontend/sdl/picture_cache.h"
#include "frontend/sdl/sdl_ptr.h"
#include "frontend/sdl/text_cache.h"
#include "frontend/viewport.h"
#include "ui/platform.h"

namespace desktop_test {

class Offscreen {
 public:
  Offscreen(int width, int height, std::span<const ui::ImageAsset> pictures);

  frontend::Viewport view() const { return frontend::Viewport(surface_->w, surface_->h); }
  SDL_Renderer* renderer() const { return renderer_.get(); }
  desktop::PictureCache& pictures() { return *pictures_; }
  desktop::TextCache& texts() { return texts_; }

  // Builds the frame the game shows and replays it; returns the list drawn.
  frontend::DrawList draw(const ui::Platform& platform, const frontend::Overlay& overlay = {});
  // Replays a list built for this size, whole or only inside `areas`.
  void replay(const frontend::DrawList& list, std::span<const frontend::Rect> areas = {});
  // Whether both hold the same pixels.
  bool same_pixels(const Offscreen& other) const;

  ui::Color pixel(int px, int py) const;
  // The colour shown at logical point (x, y) of the whole picture.
  ui::Color at(int x, int y) const;

 private:
  desktop::SurfacePtr surface_;
  desktop::RendererPtr renderer_;
  std::unique_ptr<desktop::PictureCache> pictures_;
  desktop::FontShelf fonts_;
  desktop::TextCache texts_;
};

// Colours within `tolerance` in every channel (JPEG and smooth scaling shift a little).
bool near(ui::Color a, ui::Color b, int tolerance = 6);

}  // namespace desktop_test

namespace ui {
// Colours print as (r, g, b) in test failures.
inline void PrintTo(const Color& c, std::ostream* os) {
  *os << '(' << int{c.r} << ", " << int{c.g} << ", " << int{c.b} << ')';
}
}  // namespace ui
