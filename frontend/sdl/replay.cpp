// Each drawing command as SDL render calls: fills and clips as rectangles, pictures and texts as textures.
#include "frontend/sdl/replay.h"

#include <cstddef>

namespace desktop {
namespace {

SDL_Rect sdl_rect(const frontend::Rect& r) { return {r.x, r.y, r.w, r.h}; }

// The largest picture (in texture bytes) decoded to stand in for its sharper
// version while that is made: the splash's art is, the 1600 x 1200
// backgrounds are not.
constexpr std::size_t kLargestStandIn = std::size_t{2} << 20;

// `shown` is the list's own clip when only a piece of the frame is drawn.
void draw_picture(SDL_Renderer* renderer, PictureCache& pictures, SharpPictures* sharp,
                  const frontend::DrawCommand& c, const SDL_Rect* shown) {
  const SDL_Rect dst = sdl_rect(c.rect);
  // A picture drawn from its sharper version needs nothing of its own.
  if (sharp && sharp->draw(*c.picture, dst, c.keyed, shown, c.mirrored)) return;
  // While its sharper version is on its way, a large photo is not decoded
  // for the moment it would show: the frame is drawn again when it comes.
  const bool standing_in = sharp && sharp->awaited(*c.picture);
  if (standing_in && !pictures.holds(c.picture) &&
      std::size_t{4} * c.picture->width * c.picture->height > kLargestStandIn) {
    return;
  }
  const PictureCache::Textures* textures = pictures.find(c.picture);
  if (!textures) return;
  SDL_Texture* texture = c.keyed && textures->keyed ? textures->keyed.get() : textures->opaque.get();
  // A stretched picture is scaled once for the frames that show it, not on
  // every frame; one standing in for its sharper version shows for a moment
  // only, and is stretched as it is drawn.
  const bool stretched = dst.w != textures->width || dst.h != textures->height;
  if (stretched && !standing_in) {
    if (SDL_Texture* once = pictures.scaled(texture, dst.w, dst.h)) texture = once;
  }
  // A stand-in is stretched by repeating pixels, two to three times quicker
  // than smoothly: the first frame of the game waits for it.
  SDL_ScaleMode scaling = SDL_ScaleModeNearest;
  if (stretched && standing_in) {
    SDL_GetTextureScaleMode(texture, &scaling);
    SDL_SetTextureScaleMode(texture, SDL_ScaleModeNearest);
  }
  if (c.mirrored) {
    SDL_RenderCopyEx(renderer, texture, nullptr, &dst, 0, nullptr, SDL_FLIP_HORIZONTAL);
  } else {
    SDL_RenderCopy(renderer, texture, nullptr, &dst);
  }
  if (stretched && standing_in) SDL_SetTextureScaleMode(texture, scaling);
}

void draw_shape(SDL_Renderer* renderer, PictureCache& pictures, const frontend::DrawCommand& c) {
  SDL_Texture* shape = pictures.shape(c.picture, c.keyed, c.ring);
  if (!shape) return;
  const SDL_Rect dst = sdl_rect(c.rect);
  SDL_SetTextureColorMod(shape, c.colour.r, c.colour.g, c.colour.b);
  SDL_SetTextureAlphaMod(shape, c.alpha);
  SDL_RenderCopyEx(renderer, shape, nullptr, &dst, 0, nullptr, c.mirrored ? SDL_FLIP_HORIZONTAL : SDL_FLIP_NONE);
}

void draw_text(SDL_Renderer* renderer, TextCache& texts, const frontend::DrawCommand& c) {
  const TextCache::Image image = texts.get(c.text, c.face, c.size);
  if (!image.texture) return;
  const SDL_Rect dst{frontend::align_text(c.rect.x, c.rect.w, image.width, c.h) + c.shift.x,
                     frontend::align_text(c.rect.y, c.rect.h, image.height, c.v) + c.shift.y, image.width,
                     image.height};
  SDL_SetTextureColorMod(image.texture, c.colour.r, c.colour.g, c.colour.b);
  SDL_RenderCopy(renderer, image.texture, nullptr, &dst);
}

// The commands drawn as they are, or only inside `area` for a part of a frame
// whose other pixels stay as the last frame left them.
void draw_commands(const frontend::DrawList& list, SDL_Renderer* renderer, PictureCache& pictures,
                   TextCache& texts, SharpPictures* sharp, const frontend::Rect* area) {
  using frontend::Op;
  bool outside = false;  // the clip misses the area: nothing until the next clip shows
  const SDL_Rect whole{0, 0, list.width, list.height};
  SDL_Rect shown = whole;  // the list's own clip
  const auto clip_to = [&](const frontend::Rect* clip) {
    shown = clip ? sdl_rect(*clip) : whole;
    if (!area) {
      const SDL_Rect r = clip ? sdl_rect(*clip) : SDL_Rect{};
      SDL_RenderSetClipRect(renderer, clip ? &r : nullptr);
      return;
    }
    const frontend::Rect limit = clip ? frontend::intersect(*clip, *area) : *area;
    outside = limit.empty();
    // SDL takes an empty clip rectangle as no clipping at all; such a clip draws nothing here.
    const SDL_Rect r = sdl_rect(limit);
    if (!outside) SDL_RenderSetClipRect(renderer, &r);
  };
  clip_to(nullptr);
  for (const frontend::DrawCommand& c : list.commands) {
    switch (c.op) {
      case Op::Clear:
        clip_to(nullptr);
        SDL_SetRenderDrawColor(renderer, c.colour.r, c.colour.g, c.colour.b, 255);
        if (area) {
          // Clearing ignores the clip, so a part is filled instead.
          const SDL_Rect r = sdl_rect(*area);
          SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_NONE);
          SDL_RenderFillRect(renderer, &r);
        } else {
          SDL_RenderClear(renderer);
        }
        break;
      case Op::Clip:
        // The list never holds an empty clip.
        clip_to(&c.rect);
        break;
      case Op::Fill: {
        if (outside) break;
        const SDL_Rect r = sdl_rect(c.rect);
        SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_NONE);
        SDL_SetRenderDrawColor(renderer, c.colour.r, c.colour.g, c.colour.b, 255);
        SDL_RenderFillRect(renderer, &r);
        break;
      }
      case Op::Picture:
        if (!outside) {
          draw_picture(renderer, pictures, sharp, c, area ? &shown : nullptr);
        } else {
          pictures.keep(c.picture);
          if (sharp) sharp->keep(*c.picture, sdl_rect(c.rect), c.keyed, shown, c.mirrored);
        }
        break;
      case Op::Text:
        if (!outside) draw_text(renderer, texts, c);
        break;
      case Op::Keep:
        // Held as though drawn, if made: the next frame of a walk is not made anew each time it comes round.
        pictures.keep(c.picture);
        if (sharp) sharp->keep(*c.picture, sdl_rect(c.rect), c.keyed, shown, c.mirrored);
        break;
      case Op::Shape:
        if (!outside) draw_shape(renderer, pictures, c);
        break;
    }
  }
  SDL_RenderSetClipRect(renderer, nullptr);
}

}  // namespace

void replay(const frontend::DrawList& list, SDL_Renderer* renderer, PictureCache& pictures, TextCache& texts,
            SharpPictures* sharp, std::span<const frontend::Rect> areas) {
  if (areas.empty()) draw_commands(list, renderer, pictures, texts, sharp, nullptr);
  for (const frontend::Rect& area : areas) draw_commands(list, renderer, pictures, texts, sharp, &area);
  texts.end_frame();
  pictures.end_frame();
  if (sharp) sharp->end_frame();
}

}  // namespace desktop
