// Texts rendered once at their real pixel size and kept as textures while they are drawn.
#pragma once

#include <SDL_render.h>

#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <tuple>

#include "frontend/sdl/fonts.h"
#include "frontend/sdl/sdl_ptr.h"
#include "frontend/text_measure.h"

namespace desktop {

class TextCache final : public frontend::TextMeasure {
 public:
  TextCache(SDL_Renderer* renderer, FontShelf& fonts) : renderer_(renderer), fonts_(fonts) {}

  struct Image {
    SDL_Texture* texture = nullptr;  // white glyphs on transparent; tinted when drawn
    int width = 0, height = 0;
  };

  // The text in `face` at `pixel_size`; no texture for an empty text.
  Image get(std::string_view text, const frontend::Face& face, int pixel_size);
  // The width and line height of a text without rendering it.
  frontend::Point measure(std::string_view text, const frontend::Face& face, int pixel_size) override;

  // Ends a frame: when many texts are kept, those the frame did not draw go.
  void end_frame();
  std::size_t size() const { return images_.size(); }

 private:
  struct Entry {
    TexturePtr texture;
    int width = 0, height = 0;
    std::uint64_t last_frame = 0;
  };
  static constexpr std::size_t kKeep = 256;

  SDL_Renderer* renderer_;
  FontShelf& fonts_;
  std::map<std::tuple<std::string, frontend::Face, int>, Entry, std::less<>> images_;
  std::uint64_t frame_ = 0;
};

}  // namespace desktop
