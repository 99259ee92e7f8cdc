// The screen's own drawing: pictures clipped or stretched, labels, then panels, buttons, radio buttons and edits.
#include "ui/sdl/draw_screen.h"

#include "ui/sdl/widgets.h"

namespace desktop {
namespace {

void draw_picture(const Canvas& canvas, const ui::Component& c) {
  const ui::ImageAsset* asset = c.picture.asset();
  const PictureCache::Textures* textures = canvas.pictures.find(asset);
  if (!textures) return;
  const bool keyed = c.transparent && asset->format != ui::ImageFormat::Jpeg;
  SDL_Texture* texture = keyed ? textures->keyed.get() : textures->opaque.get();
  const SDL_Rect box = canvas.client_px(c.left, c.top, c.width, c.height);
  // Stretched: scaled to the box. Otherwise: at its own size from the box's
  // top-left corner, and only what falls inside the box shows.
  const SDL_Rect dst = c.stretch ? box : canvas.client_px(c.left, c.top, textures->width, textures->height);
  if (!canvas.clip(box)) return;
  // A stretched picture is scaled once for the frames that show it, not on every frame.
  if (c.stretch && (dst.w != textures->width || dst.h != textures->height)) {
    if (SDL_Texture* once = canvas.pictures.scaled(texture, dst.w, dst.h)) texture = once;
  }
  SDL_RenderCopy(canvas.renderer, texture, nullptr, &dst);
}

void draw_label(const Canvas& canvas, const ui::Screen& screen, const ui::Component& c) {
  const SDL_Rect box = canvas.client_px(c.left, c.top, c.width, c.height);
  if (!c.transparent && canvas.clip(box)) canvas.fill(box, screen.color());
  // The text may run past the box when a stand-in font is wider than the
  // layout's; it is cut only at the client area's edges.
  canvas.unclip();
  canvas.text(c.caption, c.font, box, Align::Start, Align::Start);
}

}  // namespace

void draw_screen(Canvas& canvas, const ui::Screen& screen, const Overlay& overlay) {
  canvas.bounds = intersect(canvas.client_px(0, 0, screen.client_width(), screen.client_height()),
                            canvas.view.content());
  if (!canvas.clip(canvas.bounds)) return;
  canvas.fill(canvas.bounds, screen.color());
  for (const ui::Component* c : screen.drawing_order()) {
    if (!c->visible) continue;
    if (c->kind == ui::Kind::Picture) {
      draw_picture(canvas, *c);
    } else {
      draw_label(canvas, screen, *c);
    }
  }
  for (const auto& c : screen.components()) {
    if (c->visible && ui::is_windowed(c->kind)) draw_widget(canvas, *c, c.get() == overlay.pushed);
  }
  canvas.unclip();
}

}  // namespace desktop
