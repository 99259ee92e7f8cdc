// Drawing a picture from its sharper version: the resized parts a frame drew, made at once or by the worker.
#include "frontend/sdl/sharp_pictures.h"

#include <algorithm>
#include <cstdio>
#include <new>
#include <system_error>
#include <utility>

namespace desktop {
namespace {

// As SDL words it, for one wording whoever ran out.
constexpr const char* kOutOfMemory = "Out of memory";

// Where `limit` lies over a picture drawn mirrored in `dst`, as seen by the
// picture itself: the part it resizes is the mirror image of the part shown.
SDL_Rect mirrored_in(const SDL_Rect& limit, const SDL_Rect& dst) {
  return {2 * dst.x + dst.w - limit.x - limit.w, limit.y, limit.w, limit.h};
}

}  // namespace

SharpPictures::SharpPictures(SDL_Renderer* renderer, std::function<void()> ready)
    : renderer_(renderer), uploader_(renderer) {
  if (ready) worker_ = std::make_unique<SharpWorker>(std::move(ready));
  SDL_RendererInfo info{};
  if (SDL_GetRendererInfo(renderer, &info) == 0) max_side_ = std::min(info.max_texture_width, info.max_texture_height);
  // Zero means the renderer sets no limit; the software one has none.
  if (max_side_ <= 0) max_side_ = 16384;
}

void SharpPictures::end_frame() {
  if (worker_) {
    for (const SharpSize& dropped : worker_->end_frame()) arrived(dropped.asset);
  }
  versions_.end_frame();
  std::erase_if(resized_, [](const auto& r) { return !r.second.drawn; });
  for (auto& [size, r] : resized_) r.drawn = false;
}

std::size_t SharpPictures::held_bytes() const {
  std::size_t total = versions_.bytes();
  for (const auto& [size, r] : resized_) total += r.bytes;
  return total;
}

void SharpPictures::arrived(const ui::ImageAsset* asset) {
  if (auto it = awaited_.find(asset); it != awaited_.end()) awaited_.erase(it);
}

std::vector<const ui::ImageAsset*> SharpPictures::take_finished(std::vector<const ui::ImageAsset*>* made) {
  std::vector<const ui::ImageAsset*> finished;
  if (!worker_) return finished;
  std::vector<SharpWorker::Done> done = worker_->take_done();
  finished.reserve(done.size());
  for (SharpWorker::Done& d : done) {
    arrived(d.size.asset);
    finished.push_back(d.size.asset);
    try {
      if (d.out_of_memory) {
        give_up(d.size, kOutOfMemory);
      } else {
        if (upload(d.size, std::move(d.pixels)) && made) made->push_back(d.size.asset);
      }
    } catch (const std::bad_alloc&) {
      give_up(d.size, kOutOfMemory);
    }
  }
  return finished;
}

void SharpPictures::give_up(const SharpSize& size, const char* why) {
  failed_.insert(whole(size));
  if (why && said_.insert(size.asset).second) {
    std::fprintf(stderr, "orbovarn: picture %.*s is drawn without its sharper version: %s\n",
                 static_cast<int>(size.asset->name.size()), size.asset->name.data(), why);
  }
}

const SharpPictures::Bands* SharpPictures::upload(const SharpSize& size, std::optional<hires::RgbaImage> pixels) {
  // A version that cannot be read is not tried again at that size, and is
  // not worth a line: every picture file is checked when the game is built.
  if (!pixels) {
    give_up(size, nullptr);
    return nullptr;
  }
  Bands bands = uploader_.textures(size, *pixels);
  if (bands.empty()) {
    give_up(size, SDL_GetError());
    return nullptr;
  }
  Resized& r = resized_[size];
  r.bands = std::move(bands);
  r.bytes = pixels->bytes.size();
  r.drawn = true;
  return &r.bands;
}

const SharpPictures::Bands* SharpPictures::texture(const SharpSize& size) {
  if (auto it = resized_.find(size); it != resized_.end()) {
    it->second.drawn = true;
    // The version it came from is still wanted for the same picture at
    // another size (a sprite one pixel wider a step later).
    versions_.keep(size);
    return &it->second.bands;
  }
  const bool large = resized_while_decoded(*size.asset, size.scale);
  try {
    if (large && worker_) {
      // Drawn from the picture itself until the worker is done.
      if (worker_->ask(size)) awaited_.insert(size.asset);
      return nullptr;
    }
    return upload(size, large ? resize_while_decoding(size) : versions_.resize(size));
  } catch (const std::bad_alloc&) {
    give_up(size, kOutOfMemory);
  } catch (const std::system_error& e) {  // no thread for the worker
    give_up(size, e.what());
  }
  return nullptr;
}

bool SharpPictures::draw(const ui::ImageAsset& asset, const SDL_Rect& dst, bool see_through, const SDL_Rect* shown,
                         bool mirrored) {
  // Only what shows is resized: the part inside the clip and the output.
  SDL_Rect limit{0, 0, 0, 0};
  if (shown) {
    limit = *shown;
  } else if (SDL_RenderIsClipEnabled(renderer_)) {
    SDL_RenderGetClipRect(renderer_, &limit);
  } else {
    SDL_GetRendererOutputSize(renderer_, &limit.w, &limit.h);
  }
  if (mirrored) limit = mirrored_in(limit, dst);
  const std::optional<SharpSize> size = sharp_size(asset, dst, see_through, limit, max_side_);
  if (!size || failed_.count(whole(*size))) return false;
  if (!size->shows()) return true;  // nothing of it shows
  const Bands* bands = texture(*size);
  if (!bands) return false;
  for (const SharpUpload::Band& band : *bands) {
    if (mirrored) {
      const SDL_Rect at{dst.x + dst.w - size->x - size->w, dst.y + size->y + band.y, size->w, band.h};
      SDL_RenderCopyEx(renderer_, band.texture.get(), nullptr, &at, 0, nullptr, SDL_FLIP_HORIZONTAL);
    } else {
      const SDL_Rect at{dst.x + size->x, dst.y + size->y + band.y, size->w, band.h};
      SDL_RenderCopy(renderer_, band.texture.get(), nullptr, &at);
    }
  }
  return true;
}

void SharpPictures::keep(const ui::ImageAsset& asset, const SDL_Rect& dst, bool see_through, const SDL_Rect& shown,
                         bool mirrored) {
  const std::optional<SharpSize> size =
      sharp_size(asset, dst, see_through, mirrored ? mirrored_in(shown, dst) : shown, max_side_);
  if (!size || !size->shows()) return;
  if (auto it = resized_.find(*size); it != resized_.end()) it->second.drawn = true;
  versions_.keep(*size);
}

}  // namespace desktop
