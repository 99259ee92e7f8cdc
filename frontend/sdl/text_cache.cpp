// Rendering texts with SDL_ttf, once per text, face and size.
#include "frontend/sdl/text_cache.h"

#include "frontend/sdl/least_recent.h"

namespace desktop {

TextCache::Image TextCache::get(std::string_view text, const frontend::Face& face, int pixel_size) {
  if (text.empty()) return {};
  auto key = std::make_tuple(std::string(text), face, pixel_size);
  auto it = images_.find(key);
  if (it == images_.end()) {
    Entry e;
    if (TTF_Font* font = fonts_.open(face, pixel_size)) {
      const std::string zero_terminated(text);
      SurfacePtr glyphs(TTF_RenderUTF8_Blended(font, zero_terminated.c_str(), SDL_Color{255, 255, 255, 255}));
      if (glyphs) {
        e.texture.reset(SDL_CreateTextureFromSurface(renderer_, glyphs.get()));
        e.width = glyphs->w, e.height = glyphs->h;
        if (e.texture) SDL_SetTextureBlendMode(e.texture.get(), SDL_BLENDMODE_BLEND);
      }
    }
    // A text that cannot be drawn is remembered too, so it is not retried every frame.
    if (e.texture) bytes_ += bytes_of(e);
    it = images_.emplace(std::move(key), std::move(e)).first;
  }
  it->second.last_frame = frame_;
  return {it->second.texture.get(), it->second.width, it->second.height};
}

frontend::Point TextCache::measure(std::string_view text, const frontend::Face& face, int pixel_size) {
  TTF_Font* font = fonts_.open(face, pixel_size);
  if (!font) return {0, 0};
  int w = 0, h = 0;
  const std::string zero_terminated(text);
  if (!text.empty()) TTF_SizeUTF8(font, zero_terminated.c_str(), &w, &h);
  return {w, TTF_FontHeight(font)};
}

void TextCache::end_frame() {
  let_go_least_recent(images_, frame_, bytes_, budget_,
                      [](const Entry& e) { return e.texture ? bytes_of(e) : std::size_t{0}; });
  ++frame_;
}

}  // namespace desktop
