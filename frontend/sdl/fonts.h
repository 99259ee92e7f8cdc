// The free fonts built into the game, opened with SDL_ttf at the pixel sizes drawn.
#pragma once

#include <SDL_ttf.h>

#include <map>
#include <string>
#include <tuple>

#include "frontend/fonts.h"
#include "frontend/sdl/sdl_ptr.h"

namespace desktop {

// Fonts opened from the embedded files, one per face and pixel size.
class FontShelf {
 public:
  // The font, or nullptr if the face's file is not embedded or cannot be
  // opened at that size.
  TTF_Font* open(const frontend::Face& face, int pixel_size);
  // Checks that every file a face may name is embedded and opens; on failure
  // says which. The build's tests check it: the game opens a font only when
  // a text first needs it, and touches no other font file's pages.
  bool check_all(std::string& error);
  // Fonts of sizes no longer drawn are closed.
  void clear() { fonts_.clear(); }

 private:
  std::map<std::tuple<frontend::Face, int>, FontPtr> fonts_;
};

}  // namespace desktop
