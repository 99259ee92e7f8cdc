// Each drawing command as SDL render calls: fills and clips as rectangles, pictures and texts as textures.
#include "frontend/sdl/replay.h"

namespace desktop {
namespace {

SDL_Rect sdl_rect(const frontend::Rect& r) { return {r.x, r.y, r.w, r.h}; }

void draw_picture(SDL_Renderer* renderer, const PictureCache& pictures, SharpPictures* sharp,
                  const frontend::DrawCommand& c) {
  const PictureCache::Textures* textures = pictures.find(c.picture);
  if (!textures) return;
  SDL_Texture* texture = c.keyed && textures->keyed ? textures->keyed.get() : textures->opaque.get();
  const SDL_Rect dst = sdl_rect(c.rect);
  if (sharp && sharp->draw(*c.picture, dst, c.keyed)) return;
  // A stretched picture is scaled once for the frames that show it, not on every frame.
  if (dst.w != textures->width || dst.h != textures->height) {
    if (SDL_Texture* once = pictures.scaled(texture, dst.w, dst.h)) texture = once;
  }
  SDL_RenderCopy(renderer, texture, nullptr, &dst);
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

}  // namespace

void replay(const frontend::DrawList& list, SDL_Renderer* renderer, const PictureCache& pictures, TextCache& texts,
            SharpPictures* sharp) {
  using frontend::Op;
  for (const frontend::DrawCommand& c : list.commands) {
    switch (c.op) {
      case Op::Clear:
        SDL_RenderSetClipRect(renderer, nullptr);
        SDL_SetRenderDrawColor(renderer, c.colour.r, c.colour.g, c.colour.b, 255);
        SDL_RenderClear(renderer);
        break;
      case Op::Clip: {
        // SDL takes an empty clip rectangle as no clipping at all; the list has none.
        const SDL_Rect r = sdl_rect(c.rect);
        SDL_RenderSetClipRect(renderer, &r);
        break;
      }
      case Op::Fill: {
        const SDL_Rect r = sdl_rect(c.rect);
        SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_NONE);
        SDL_SetRenderDrawColor(renderer, c.colour.r, c.colour.g, c.colour.b, 255);
        SDL_RenderFillRect(renderer, &r);
        break;
      }
      case Op::Picture:
        draw_picture(renderer, pictures, sharp, c);
        break;
      case Op::Text:
        draw_text(renderer, texts, c);
        break;
    }
  }
  SDL_RenderSetClipRect(renderer, nullptr);
  texts.end_frame();
  if (sharp) sharp->end_frame();
}

}  // namespace desktop
