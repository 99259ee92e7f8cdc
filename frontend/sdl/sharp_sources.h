// The sharper versions' pixels from their embedded PNG files: small ones decoded and held while drawn, large ones resized as they are read.
#pragma once

#include <cstddef>
#include <map>
#include <optional>
#include <utility>

#include "assets/hires/rgba_image.h"
#include "frontend/sdl/sharp_size.h"
#include "ui/picture.h"

namespace desktop {

// The decoded versions of small pictures (sprites), each held while a frame
// draws it: a sprite that walks is a pixel wider or narrower from one step to
// the next, and each of its sizes is resized from the same version.
class HeldVersions {
 public:
  // `size` resized from its version, which is decoded now unless held and
  // counts as drawn in this frame; none when the version cannot be decoded.
  // Throws std::bad_alloc when memory runs out.
  std::optional<hires::RgbaImage> resize(const SharpSize& size);
  // Counts the version `size` comes from as drawn, without decoding it.
  void keep(const SharpSize& size);
  // Lets go of every version this frame did not draw.
  void end_frame();
  // Bytes of decoded pixels held now.
  std::size_t bytes() const;

 private:
  struct Version {
    hires::RgbaImage pixels;
    bool drawn = false;  // in the frame being drawn
  };
  std::map<std::pair<const ui::ImageAsset*, int>, Version> versions_;
};

// `size` read from its version's file row by row and resized as it is read,
// so the version is never held whole; none when the file cannot be read.
// Throws std::bad_alloc when memory runs out.
std::optional<hires::RgbaImage> resize_while_decoding(const SharpSize& size);

}  // namespace desktop
