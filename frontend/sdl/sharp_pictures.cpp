// Decoding, resizing and uploading the sharper versions of the showing screen's pictures.
#include "frontend/sdl/sharp_pictures.h"

#include <SDL_thread.h>

#include <algorithm>
#include <condition_variable>
#include <deque>
#include <mutex>
#include <thread>
#include <vector>

#include "assets/hires/png_pixels.h"
#include "assets/hires/png_rows.h"
#include "assets/hires/resample.h"
#include "assets/hires/sharp_versions.h"
#include "frontend/sdl/embedded_pages.h"
#include "frontend/sdl/picture_decoder.h"

namespace desktop {
namespace {

// A version larger than this (a background) is resized as it is decoded and
// never held whole: it is drawn at one size, and its resized copy is what
// stays. Smaller ones (sprites) are kept while shown, for their other sizes.
constexpr std::size_t kKeepDecodedBytes = std::size_t{1} << 20;

SDL_BlendMode premultiplied_mode(SDL_Renderer* renderer) {
  const SDL_BlendMode mode =
      SDL_ComposeCustomBlendMode(SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA, SDL_BLENDOPERATION_ADD,
                                 SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA, SDL_BLENDOPERATION_ADD);
  TexturePtr probe(SDL_CreateTexture(renderer, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, 1, 1));
  if (probe && SDL_SetTextureBlendMode(probe.get(), mode) == 0) return mode;
  return SDL_BLENDMODE_INVALID;
}

// Premultiplied pixels over an opaque colour: a bitmap drawn without its
// see-through keeps its key-coloured background.
void over(hires::RgbaImage& image, SDL_Color under) {
  for (std::size_t i = 0; i + 3 < image.bytes.size(); i += 4) {
    const unsigned rest = 255 - image.bytes[i + 3];
    image.bytes[i + 0] = static_cast<std::uint8_t>(image.bytes[i + 0] + (under.r * rest + 127) / 255);
    image.bytes[i + 1] = static_cast<std::uint8_t>(image.bytes[i + 1] + (under.g * rest + 127) / 255);
    image.bytes[i + 2] = static_cast<std::uint8_t>(image.bytes[i + 2] + (under.b * rest + 127) / 255);
    image.bytes[i + 3] = 255;
  }
}

// Back to plain alpha, for renderers that blend only that way.
void unpremultiply(hires::RgbaImage& image) {
  for (std::size_t i = 0; i + 3 < image.bytes.size(); i += 4) {
    const unsigned a = image.bytes[i + 3];
    if (a == 0 || a == 255) continue;
    for (std::size_t c = 0; c < 3; ++c) {
      image.bytes[i + c] = static_cast<std::uint8_t>(std::min(255u, (image.bytes[i + c] * 255u + a / 2) / a));
    }
  }
}

SDL_Color key_of(const ui::ImageAsset& asset) {
  const DecodedPicture own = decode_picture(asset);
  return own.pixels ? key_colour(own.pixels.get()) : SDL_Color{0, 0, 0, 255};
}

}  // namespace

bool SharpPictures::large(const ui::ImageAsset& asset, int scale) {
  return std::size_t{4} * asset.width * asset.height * scale * scale > kKeepDecodedBytes;
}

std::optional<hires::RgbaImage> SharpPictures::resize_large(const Size& key, int scale) {
  const ui::ImageAsset& asset = *key.asset;
  const std::span<const unsigned char> file = hires::sharp_png(asset, scale);
  hires::PngRows rows(file);
  if (!rows.ok() || rows.width() != asset.width * scale || rows.height() != asset.height * scale) return std::nullopt;
  std::optional<hires::RgbaImage> resized = hires::resample(rows, key.width, key.height, {key.x, key.y, key.w, key.h});
  release_embedded(file);
  return resized;
}

// Resizes the large versions asked for, one at a time, newest request last.
struct SharpPictures::Worker {
  struct Job {
    Size key;
    int scale = 0;
    bool wanted = true;  // asked for in the frame being drawn
    // Not started before the frame that asked is drawn: the worker would
    // only slow that frame down.
    bool held = true;
  };
  struct Done {
    Size key;
    std::optional<hires::RgbaImage> pixels;
  };
  std::function<void()> ready;
  std::mutex mutex;
  std::condition_variable work;
  std::deque<Job> queue;
  std::set<Size> started;  // taken from the queue and not yet handed over
  std::vector<Done> done;
  bool stopping = false;
  std::thread thread;

  void run() {
    std::unique_lock lock(mutex);
    while (true) {
      const auto next = [&] { return std::find_if(queue.begin(), queue.end(), [](const Job& j) { return !j.held; }); };
      work.wait(lock, [&] { return stopping || next() != queue.end(); });
      if (stopping) break;
      const auto it = next();
      const Job job = *it;
      queue.erase(it);
      started.insert(job.key);
      lock.unlock();
      std::optional<hires::RgbaImage> pixels = resize_large(job.key, job.scale);
      lock.lock();
      done.push_back({job.key, std::move(pixels)});
      ready();
    }
    lock.unlock();
    // SDL keeps an error text for each thread that has set one.
    SDL_TLSCleanup();
  }

  // True when newly asked for.
  bool ask(const Size& key, int scale) {
    std::lock_guard lock(mutex);
    if (started.count(key)) return false;
    for (Job& j : queue) {
      if (j.key == key) {
        j.wanted = true;
        return false;
      }
    }
    queue.push_back({key, scale, true, true});
    if (!thread.joinable()) thread = std::thread([this] { run(); });
    return true;
  }

  // Called as a frame ends. What no frame drew since the last call is no
  // longer worth resizing: returns the pictures dropped. The rest may start.
  std::vector<const ui::ImageAsset*> forget_unwanted() {
    std::lock_guard lock(mutex);
    std::vector<const ui::ImageAsset*> dropped;
    for (const Job& j : queue) {
      if (!j.wanted) dropped.push_back(j.key.asset);
    }
    std::erase_if(queue, [](const Job& j) { return !j.wanted; });
    for (Job& j : queue) j.wanted = false, j.held = false;
    work.notify_one();
    return dropped;
  }

  ~Worker() {
    {
      std::lock_guard lock(mutex);
      stopping = true;
    }
    work.notify_one();
    if (thread.joinable()) thread.join();
  }
};

SharpPictures::~SharpPictures() = default;

SharpPictures::SharpPictures(SDL_Renderer* renderer, std::function<void()> ready)
    : renderer_(renderer), premultiplied_(premultiplied_mode(renderer)) {
  if (ready) {
    worker_ = std::make_unique<Worker>();
    worker_->ready = std::move(ready);
  }
  SDL_RendererInfo info{};
  if (SDL_GetRendererInfo(renderer, &info) == 0) max_side_ = std::min(info.max_texture_width, info.max_texture_height);
  // Zero means the renderer sets no limit; the software one has none.
  if (max_side_ <= 0) max_side_ = 16384;
}

void SharpPictures::end_frame() {
  if (worker_) {
    for (const ui::ImageAsset* asset : worker_->forget_unwanted()) awaited_.erase(awaited_.find(asset));
  }
  std::erase_if(versions_, [](const auto& v) { return !v.second.drawn; });
  std::erase_if(resized_, [](const auto& r) { return !r.second.drawn; });
  for (auto& [key, v] : versions_) v.drawn = false;
  for (auto& [key, r] : resized_) r.drawn = false;
}

std::size_t SharpPictures::held_bytes() const {
  std::size_t total = 0;
  for (const auto& [key, v] : versions_) total += v.pixels.bytes.size();
  for (const auto& [key, r] : resized_) total += r.bytes;
  return total;
}

const hires::RgbaImage* SharpPictures::version(const ui::ImageAsset& asset, int scale) {
  const auto key = std::make_pair(&asset, scale);
  if (auto it = versions_.find(key); it != versions_.end()) {
    it->second.drawn = true;
    return &it->second.pixels;
  }
  const std::span<const unsigned char> file = hires::sharp_png(asset, scale);
  hires::DecodedPng decoded = hires::decode_png(file);
  release_embedded(file);
  if (decoded.image.width != asset.width * scale || decoded.image.height != asset.height * scale) {
    failed_.insert(&asset);
    return nullptr;
  }
  return &versions_.emplace(key, Version{std::move(decoded.image), true}).first->second.pixels;
}


bool SharpPictures::take_finished() {
  if (!worker_) return false;
  std::vector<Worker::Done> done;
  {
    std::lock_guard lock(worker_->mutex);
    done.swap(worker_->done);
    for (const Worker::Done& d : done) worker_->started.erase(d.key);
  }
  for (Worker::Done& d : done) {
    awaited_.erase(awaited_.find(d.key.asset));
    if (!d.pixels || !upload(d.key, *d.pixels)) failed_.insert(d.key.asset);
    d.pixels.reset();  // uploaded: not held beside the next one
  }
  return !done.empty();
}

SDL_Texture* SharpPictures::texture(const Size& key, int scale) {
  const ui::ImageAsset& asset = *key.asset;
  if (auto it = resized_.find(key); it != resized_.end()) {
    it->second.drawn = true;
    // The version it came from is still wanted for the same picture at
    // another size (a sprite one pixel wider a step later).
    if (auto v = versions_.find(std::make_pair(&asset, scale)); v != versions_.end()) v->second.drawn = true;
    return it->second.texture.get();
  }
  std::optional<hires::RgbaImage> resized;
  if (!large(asset, scale)) {
    if (const hires::RgbaImage* source = version(asset, scale)) {
      resized = hires::resample(*source, key.width, key.height, {key.x, key.y, key.w, key.h});
    }
  } else if (worker_) {
    // Drawn from the picture itself until the worker is done.
    if (worker_->ask(key, scale)) awaited_.insert(&asset);
    return nullptr;
  } else {
    resized = resize_large(key, scale);
  }
  SDL_Texture* made = resized ? upload(key, *resized) : nullptr;
  if (!made) failed_.insert(&asset);
  return made;
}

SDL_Texture* SharpPictures::upload(const Size& key, hires::RgbaImage& pixels) {
  const ui::ImageAsset& asset = *key.asset;
  const bool opaque = asset.format == ui::ImageFormat::Jpeg || !key.see_through;
  if (asset.format != ui::ImageFormat::Jpeg && !key.see_through) {
    auto k = keys_.find(&asset);
    if (k == keys_.end()) k = keys_.emplace(&asset, key_of(asset)).first;
    over(pixels, k->second);
  }
  if (!opaque && premultiplied_ == SDL_BLENDMODE_INVALID) unpremultiply(pixels);
  TexturePtr t(SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, key.w, key.h));
  if (!t || SDL_UpdateTexture(t.get(), nullptr, pixels.bytes.data(), key.w * 4) != 0) return nullptr;
  SDL_SetTextureBlendMode(t.get(), opaque                                   ? SDL_BLENDMODE_NONE
                                   : premultiplied_ != SDL_BLENDMODE_INVALID ? premultiplied_
                                                                             : SDL_BLENDMODE_BLEND);
  SDL_SetTextureScaleMode(t.get(), SDL_ScaleModeNearest);
  Resized& r = resized_[key];
  r.texture = std::move(t);
  r.bytes = pixels.bytes.size();
  r.drawn = true;
  return r.texture.get();
}

std::optional<std::pair<SharpPictures::Size, int>> SharpPictures::size_for(const ui::ImageAsset& asset,
                                                                           const SDL_Rect& dst, bool see_through,
                                                                           const SDL_Rect& limit) const {
  if (dst.w <= 0 || dst.h <= 0 || dst.w > max_side_ || dst.h > max_side_ || failed_.count(&asset)) return std::nullopt;
  const int scale = hires::scale_for(asset, dst.w, dst.h);
  if (scale == 1) return std::nullopt;
  SDL_Rect shows{0, 0, 0, 0};
  if (!SDL_IntersectRect(&dst, &limit, &shows)) return std::make_pair(Size{&asset, dst.w, dst.h, 0, 0, 0, 0, see_through}, 0);
  return std::make_pair(Size{&asset, dst.w, dst.h, shows.x - dst.x, shows.y - dst.y, shows.w, shows.h, see_through},
                        scale);
}

bool SharpPictures::draw(const ui::ImageAsset& asset, const SDL_Rect& dst, bool see_through, const SDL_Rect* shown) {
  // Only what shows is resized: the part inside the clip and the output.
  SDL_Rect limit{0, 0, 0, 0};
  if (shown) {
    limit = *shown;
  } else if (SDL_RenderIsClipEnabled(renderer_)) {
    SDL_RenderGetClipRect(renderer_, &limit);
  } else {
    SDL_GetRendererOutputSize(renderer_, &limit.w, &limit.h);
  }
  const auto size = size_for(asset, dst, see_through, limit);
  if (!size) return false;
  if (size->second == 0) return true;  // nothing of it shows
  SDL_Texture* t = texture(size->first, size->second);
  if (!t) return false;
  const SDL_Rect at{dst.x + size->first.x, dst.y + size->first.y, size->first.w, size->first.h};
  SDL_RenderCopy(renderer_, t, nullptr, &at);
  return true;
}

void SharpPictures::keep(const ui::ImageAsset& asset, const SDL_Rect& dst, bool see_through, const SDL_Rect& shown) {
  const auto size = size_for(asset, dst, see_through, shown);
  if (!size || size->second == 0) return;
  if (auto it = resized_.find(size->first); it != resized_.end()) it->second.drawn = true;
  if (auto v = versions_.find(std::make_pair(&asset, size->second)); v != versions_.end()) v->second.drawn = true;
}

}  // namespace desktop
