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
  // The textures kept between frames take at most `budget_bytes` (4 bytes a
  // pixel); the texts of the frame being drawn are always kept. Texts are
  // quick to render again: the budget only spares that when a screen comes
  // back soon, and whatever it holds counts against the game's memory.
  static constexpr std::size_t kBudgetBytes = std::size_t{2} << 20;
  TextCache(SDL_Renderer* renderer, FontShelf& fonts, std::size_t budget_bytes = kBudgetBytes)
      : renderer_(renderer), fonts_(fonts), budget_(budget_bytes) {}

  struct Image {
    SDL_Texture* texture = nullptr;  // white glyphs on transparent; tinted when drawn
    int width = 0, height = 0;
  };

  // The text in `face` at `pixel_size`; no texture for an empty text.
  Image get(std::string_view text, const frontend::Face& face, int pixel_size);
  // The width and line height of a text without rendering it.
  frontend::Point measure(std::string_view text, const frontend::Face& face, int pixel_size) override;

  // Ends a frame: while the kept textures are over the budget, the texts
  // drawn longest ago go first; texts this frame drew stay. Counting bytes,
  // not texts: a few texts at a huge scale weigh more than thousands of small ones.
  void end_frame();
  std::size_t size() const { return images_.size(); }
  std::size_t bytes() const { return bytes_; }

 private:
  struct Entry {
    TexturePtr texture;
    int width = 0, height = 0;
    std::uint64_t last_frame = 0;
  };
  static std::size_t bytes_of(const Entry& e) { return std::size_t(e.width) * std::size_t(e.height) * 4; }

  SDL_Renderer* renderer_;
  FontShelf& fonts_;
  std::size_t budget_;
  std::size_t bytes_ = 0;
  std::map<std::tuple<std::string, frontend::Face, int>, Entry, std::less<>> images_;
  std::uint64_t frame_ = 0;
};

}  // namespace desktop
