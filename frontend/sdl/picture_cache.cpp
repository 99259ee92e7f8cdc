// Loading the picture textures once, at start or on a worker thread, and looking them up by picture.
#include "frontend/sdl/picture_cache.h"

#include <SDL_thread.h>

#include <condition_variable>
#include <cstdio>
#include <mutex>
#include <thread>
#include <vector>

#include "frontend/sdl/picture_decoder.h"

namespace desktop {
namespace {

TexturePtr make_texture(SDL_Renderer* renderer, SDL_Surface* pixels, bool blended, SDL_ScaleMode scaling) {
  TexturePtr t(SDL_CreateTextureFromSurface(renderer, pixels));
  if (t) {
    SDL_SetTextureBlendMode(t.get(), blended ? SDL_BLENDMODE_BLEND : SDL_BLENDMODE_NONE);
    SDL_SetTextureScaleMode(t.get(), scaling);
  }
  return t;
}

}  // namespace

// Decodes every picture not yet asked for, in catalogue order; the main
// thread takes each one as it is done, or decodes it itself if it is needed
// before the worker comes to it. Surfaces are freed as soon as uploaded.
struct PictureCache::Worker {
  enum class State : unsigned char { Waiting, Decoding, Decoded, Taken };
  SDL_Renderer* renderer;
  std::vector<const ui::ImageAsset*> assets;
  std::unordered_map<const ui::ImageAsset*, std::size_t> slot;
  std::mutex mutex;
  std::condition_variable decoded_one;
  std::vector<State> state;
  std::vector<DecodedPicture> decoded;
  bool stopping = false;
  std::thread thread;

  void run() {
    decode_all();
    // SDL keeps an error text for each thread that has set one.
    SDL_TLSCleanup();
  }

  void decode_all() {
    for (std::size_t i = 0; i < assets.size(); ++i) {
      {
        std::lock_guard lock(mutex);
        if (stopping) return;
        if (state[i] != State::Waiting) continue;
        state[i] = State::Decoding;
      }
      DecodedPicture picture = decode_picture(*assets[i]);
      std::lock_guard lock(mutex);
      decoded[i] = std::move(picture);
      state[i] = State::Decoded;
      decoded_one.notify_all();
    }
  }
};

PictureCache::PictureCache() = default;

PictureCache::~PictureCache() {
  if (worker_) {
    {
      std::lock_guard lock(worker_->mutex);
      worker_->stopping = true;
    }
    worker_->thread.join();
  }
}

std::optional<PictureCache::Textures> PictureCache::upload(SDL_Renderer* renderer, const ui::ImageAsset& asset,
                                                           DecodedPicture& decoded, std::string& error) {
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

std::optional<PictureCache::Textures> PictureCache::make_textures(SDL_Renderer* renderer, const ui::ImageAsset& asset,
                                                                  std::string& error) {
  DecodedPicture decoded = decode_picture(asset);
  return upload(renderer, asset, decoded, error);
}

std::unique_ptr<PictureCache> PictureCache::load(SDL_Renderer* renderer, std::span<const ui::ImageAsset> pictures,
                                                 std::string& error) {
  auto cache = std::make_unique<PictureCache>();
  cache->renderer_ = renderer;
  for (const ui::ImageAsset& asset : pictures) {
    std::optional<Textures> t = make_textures(renderer, asset, error);
    if (!t) return nullptr;
    cache->textures_[&asset] = std::move(*t);
  }
  return cache;
}

std::unique_ptr<PictureCache> PictureCache::open_lazily(SDL_Renderer* renderer,
                                                        std::span<const ui::ImageAsset> pictures) {
  auto cache = std::make_unique<PictureCache>();
  cache->renderer_ = renderer;
  auto worker = std::make_unique<Worker>();
  worker->renderer = renderer;
  for (const ui::ImageAsset& asset : pictures) {
    worker->slot[&asset] = worker->assets.size();
    worker->assets.push_back(&asset);
  }
  worker->state.assign(pictures.size(), Worker::State::Waiting);
  worker->decoded.resize(pictures.size());
  cache->worker_ = std::move(worker);
  cache->worker_->thread = std::thread([w = cache->worker_.get()] { w->run(); });
  return cache;
}

void PictureCache::keep(const ui::ImageAsset& asset, std::optional<Textures> textures, const std::string& error) const {
  // Every picture was checked when the game was built; one that still fails
  // is left blank rather than ending a game in play.
  if (!textures) {
    std::fprintf(stderr, "orbovarn: %s\n", error.c_str());
    return;
  }
  textures_[&asset] = std::move(*textures);
}

const PictureCache::Textures* PictureCache::find(const ui::ImageAsset* asset) const {
  auto it = textures_.find(asset);
  if (it != textures_.end()) return &it->second;
  if (!worker_ || !asset) return nullptr;
  Worker& w = *worker_;
  const auto slot = w.slot.find(asset);
  if (slot == w.slot.end()) return nullptr;
  const std::size_t i = slot->second;
  DecodedPicture decoded;
  {
    std::unique_lock lock(w.mutex);
    if (w.state[i] == Worker::State::Taken) return nullptr;  // it failed
    if (w.state[i] == Worker::State::Waiting) {
      // Needed before the worker came to it: decoded here instead.
      w.state[i] = Worker::State::Taken;
      lock.unlock();
      decoded = decode_picture(*asset);
    } else {
      w.decoded_one.wait(lock, [&] { return w.state[i] == Worker::State::Decoded; });
      w.state[i] = Worker::State::Taken;
      decoded = std::move(w.decoded[i]);
    }
  }
  std::string error;
  keep(*asset, upload(w.renderer, *asset, decoded, error), error);
  it = textures_.find(asset);
  return it == textures_.end() ? nullptr : &it->second;
}

bool PictureCache::upload_decoded() const {
  if (!worker_) return false;
  Worker& w = *worker_;
  std::vector<std::pair<const ui::ImageAsset*, DecodedPicture>> ready;
  bool more = false;
  {
    std::lock_guard lock(w.mutex);
    for (std::size_t i = 0; i < w.assets.size(); ++i) {
      if (w.state[i] == Worker::State::Decoded) {
        w.state[i] = Worker::State::Taken;
        ready.emplace_back(w.assets[i], std::move(w.decoded[i]));
      }
      if (w.state[i] == Worker::State::Waiting || w.state[i] == Worker::State::Decoding) more = true;
    }
  }
  for (auto& [asset, decoded] : ready) {
    std::string error;
    keep(*asset, upload(w.renderer, *asset, decoded, error), error);
  }
  return more;
}

SDL_Texture* PictureCache::scaled(SDL_Texture* texture, int w, int h) const {
  Scaled& kept = scaled_[texture];
  if (kept.texture && kept.w == w && kept.h == h) return kept.texture.get();
  kept = Scaled{};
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
  SDL_SetTextureBlendMode(texture, blend);
  SDL_SetRenderTarget(renderer_, previous);
  if (!copied) return nullptr;
  SDL_SetTextureBlendMode(target.get(), blend);
  SDL_SetTextureScaleMode(target.get(), scaling);
  kept = Scaled{w, h, std::move(target)};
  return kept.texture.get();
}

}  // namespace desktop
