// Making the picture textures when first drawn, and letting go of those no longer shown.
#include "frontend/sdl/picture_cache.h"

#include <cstdio>
#include <new>

#include "assets/catalog.h"
#include "assets/motion_frames.h"
#include "frontend/sdl/embedded_pages.h"
#include "frontend/sdl/least_recent.h"
#include "frontend/sdl/picture_decoder.h"

namespace desktop {
namespace {

// Turns decoded pictures into textures, keeps them by asset address, and holds a second set of
// copies stretched to the size drawn. A cache is either filled at once by load or fills itself
// through find, which makes a missing picture on demand. Both find and keep stamp an entry with
// the current frame number, and end_frame drops entries with older stamps while the byte count is
// over budget. That count covers pictures and stretched copies together, so every insertion and
// removal has to adjust it. Textures belong to the renderer given at creation.
TexturePtr make_texture(SDL_Renderer* renderer, SDL_Surface* pixels, bool blended, SDL_ScaleMode scaling) {
  TexturePtr t(SDL_CreateTextureFromSurface(renderer, pixels));
  if (t) {
    SDL_SetTextureBlendMode(t.get(), blended ? SDL_BLENDMODE_BLEND : SDL_BLENDMODE_NONE);
    SDL_SetTextureScaleMode(t.get(), scaling);
  }
  return t;
}

bool within(const ui::ImageAsset& asset, std::span<const ui::ImageAsset> all) {
  return !all.empty() && &asset >= &all.front() && &asset <= &all.back();
}

// One of the game's own pictures or motion frames, built into the binary
// (tests make others in memory). The frames' table is not made for a picture.
bool built_in(const ui::ImageAsset& asset) {
  return within(asset, assets::all()) || within(asset, assets::motion_frames());
}

// A picture decoded, its file's pages handed back once they are read.
DecodedPicture decode_and_release(const ui::ImageAsset& asset) {
  DecodedPicture decoded = decode_picture(asset);
  if (built_in(asset)) release_embedded(asset.bytes);
  return decoded;
}

// Four bytes a pixel: every texture here is 32-bit.
std::size_t texture_bytes(SDL_Texture* t) {
  int w = 0, h = 0;
  // A null texture counts as 0 bytes, so a JPEG, which has no keyed texture, adds only its opaque
  // one.
  if (!t || SDL_QueryTexture(t, nullptr, nullptr, &w, &h) != 0) return 0;
  return std::size_t{4} * static_cast<std::size_t>(w) * static_cast<std::size_t>(h);
}

}  // namespace

PictureCache::PictureCache() = default;
PictureCache::~PictureCache() = default;

std::optional<PictureCache::Textures> PictureCache::make_textures(SDL_Renderer* renderer, const ui::ImageAsset& asset,
                                                                  std::string& error) {
  DecodedPicture decoded = decode_and_release(asset);
  if (!decoded.pixels) {
    error = decoded.error;
    return std::nullopt;
  }
  const bool bitmap = asset.format != ui::ImageFormat::Jpeg;
  // Photos are smoothed when scaled; the small bitmaps keep hard pixels.
  const SDL_ScaleMode scaling = bitmap ? SDL_ScaleModeNearest : SDL_ScaleModeLinear;
  Textures t;
  t.width = decoded.pixels->w, t.height = decoded.pixels->h;
  t.opaque = make_texture(renderer, decoded.pixels.get(), false, scaling);
  if (bitmap) {
    SurfacePtr keyed = keyed_copy(decoded.pixels.get(), key_colour(decoded.pixels.get()));
    if (keyed) t.keyed = make_texture(renderer, keyed.get(), true, scaling);
  }
  decoded.pixels.reset();
  if (!t.opaque || (bitmap && !t.keyed)) {
    error = "picture " + std::string(asset.name) + " cannot be shown: " + SDL_GetError();
    return std::nullopt;
  }
  return t;
}

std::unique_ptr<PictureCache> PictureCache::load(SDL_Renderer* renderer, std::span<const ui::ImageAsset> pictures,
                                                 std::string& error) {
  auto cache = std::make_unique<PictureCache>();
  cache->renderer_ = renderer;
  for (const ui::ImageAsset& asset : pictures) {
    std::optional<Textures> t = make_textures(renderer, asset, error);
    // Dropping the half-filled cache frees the textures made so far.
    if (!t) return nullptr;
    const std::size_t bytes = texture_bytes(t->opaque.get()) + texture_bytes(t->keyed.get());
    cache->bytes_ += bytes;
    // The stamp 0 does not matter here: the budget stays at its default, the largest size_t, so
    // end_frame drops nothing.
    cache->held_[&asset] = Held{std::move(*t), bytes, 0};
  }
  return cache;
}

std::unique_ptr<PictureCache> PictureCache::open_lazily(SDL_Renderer* renderer,
                                                        std::span<const ui::ImageAsset> pictures,
                                                        std::size_t budget_bytes) {
  auto cache = std::make_unique<PictureCache>();
  cache->renderer_ = renderer;
  cache->budget_ = budget_bytes;
  // False means not failed yet; find sets it to true when the picture cannot be made.
  for (const ui::ImageAsset& asset : pictures) cache->known_[&asset] = false;
  return cache;
}

void PictureCache::know(std::span<const ui::ImageAsset> more) {
  for (const ui::ImageAsset& asset : more) known_.try_emplace(&asset, false);
}

const PictureCache::Textures* PictureCache::find(const ui::ImageAsset* asset) {
  if (auto it = held_.find(asset); it != held_.end()) {
    // The stamp protects the entry from end_frame for this frame.
    it->second.last_frame = frame_;
    return &it->second.textures;
  }
  const auto known = known_.find(asset);
  if (known == known_.end() || known->second) return nullptr;
  std::string error;
  try {
    std::optional<Textures> t = make_textures(renderer_, *asset, error);
    if (t) {
      const std::size_t bytes = texture_bytes(t->opaque.get()) + texture_bytes(t->keyed.get());
      // The bytes are counted only after the insertion, so running out of memory here leaves the
      // total unchanged.
      Held& held = held_.insert_or_assign(asset, Held{std::move(*t), bytes, frame_}).first->second;
      bytes_ += bytes;
      return &held.textures;
    }
  } catch (const std::bad_alloc&) {
    error = "picture " + std::string(asset->name) + " cannot be shown: Out of memory";
  }
  // Every picture was checked when the game was built; one that still fails
  // (memory running out) is left blank rather than ending a game in play,
  // and not retried.
  std::fprintf(stderr, "orbovarn: %s\n", error.c_str());
  known->second = true;
  return nullptr;
}

void PictureCache::keep(const ui::ImageAsset* asset) {
  if (auto it = held_.find(asset); it != held_.end()) it->second.last_frame = frame_;
}

void PictureCache::let_go(const Textures& t) {
  // Stretched copies are keyed by the source texture's address, so they must go before the source
  // is destroyed; otherwise a new texture at the same address could find a stale copy.
  for (SDL_Texture* texture : {t.opaque.get(), t.keyed.get()}) {
    auto s = scaled_.find(texture);
    if (s == scaled_.end()) continue;
    bytes_ -= texture_bytes(s->second.texture.get());
    scaled_.erase(s);
  }
}

void PictureCache::let_go(const ui::ImageAsset* asset) {
  const auto it = held_.find(asset);
  if (it == held_.end()) return;
  let_go(it->second.textures);
  bytes_ -= it->second.bytes;
  held_.erase(it);
}

SDL_Texture* PictureCache::shape(const ui::ImageAsset* asset, bool keyed, bool ring) {
  if (!asset || !renderer_) return nullptr;
  return shapes_.find(renderer_, *asset, keyed, ring, decode_and_release);
}

void PictureCache::end_frame() {
  shapes_.end_frame();
  let_go_least_recent(held_, frame_, bytes_, budget_, [this](const Held& h) {
    let_go(h.textures);
    return h.bytes;
  });
  ++frame_;
}

SDL_Texture* PictureCache::scaled(SDL_Texture* texture, int w, int h) {
  auto kept = scaled_.find(texture);
  if (kept != scaled_.end()) {
    if (kept->second.w == w && kept->second.h == h) return kept->second.texture.get();
    // Another size replaces the old copy, so its bytes leave the total before it is destroyed.
    bytes_ -= texture_bytes(kept->second.texture.get());
    scaled_.erase(kept);
  }
  if (w <= 0 || h <= 0 || !SDL_RenderTargetSupported(renderer_)) return nullptr;
  SDL_BlendMode blend = SDL_BLENDMODE_NONE;
  SDL_ScaleMode scaling = SDL_ScaleModeNearest;
  SDL_GetTextureBlendMode(texture, &blend);
  SDL_GetTextureScaleMode(texture, &scaling);
  TexturePtr target(SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, w, h));
  if (!target) return nullptr;
  // The target switch keeps the window's own clip and viewport aside.
  SDL_Texture* previous = SDL_GetRenderTarget(renderer_);
  if (SDL_SetRenderTarget(renderer_, target.get()) != 0) return nullptr;
  // Copied as it is, alpha included, so a see-through picture stays so.
  SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_NONE);
  const bool copied = SDL_RenderCopy(renderer_, texture, nullptr, nullptr) == 0;
  // The source's blend mode is restored whether or not the copy worked, since the source may still
  // be drawn directly.
  SDL_SetTextureBlendMode(texture, blend);
  SDL_SetRenderTarget(renderer_, previous);
  if (!copied) return nullptr;
  // The copy takes over the source's blend and scale modes, so it can be drawn in its place.
  SDL_SetTextureBlendMode(target.get(), blend);
  SDL_SetTextureScaleMode(target.get(), scaling);
  const std::size_t bytes = texture_bytes(target.get());
  // Without room to keep it, the picture is stretched as it is drawn.
  try {
    SDL_Texture* made = scaled_.insert_or_assign(texture, Scaled{w, h, std::move(target)}).first->second.texture.get();
    bytes_ += bytes;
    return made;
  } catch (const std::bad_alloc&) {
    return nullptr;
  }
}

}  // namespace desktop
