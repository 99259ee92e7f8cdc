// One thread decoding a short list of pictures in turn; the picture cache takes them when first drawn.
#include "frontend/sdl/decode_ahead.h"

#include <SDL_thread.h>

#include <algorithm>

namespace desktop {

DecodeAhead::DecodeAhead(std::vector<const ui::ImageAsset*> pictures)
    : decoding_(std::async(std::launch::async, [pictures = std::move(pictures)] {
        std::vector<std::pair<const ui::ImageAsset*, DecodedPicture>> decoded;
        for (const ui::ImageAsset* asset : pictures) decoded.emplace_back(asset, decode_picture(*asset));
        // SDL keeps an error text for each thread that has set one.
        SDL_TLSCleanup();
        return decoded;
      })) {}

DecodeAhead::~DecodeAhead() {
  if (decoding_.valid()) decoding_.wait();
}

std::vector<const ui::ImageAsset*> DecodeAhead::shown_on(const ui::Screen* screen) {
  std::vector<const ui::ImageAsset*> shown;
  if (!screen) return shown;
  for (const auto& c : screen->components()) {
    const ui::ImageAsset* asset = c->picture.asset();
    if (c->visible && asset && std::find(shown.begin(), shown.end(), asset) == shown.end()) shown.push_back(asset);
  }
  return shown;
}

std::optional<DecodedPicture> DecodeAhead::take(const ui::ImageAsset* asset) {
  if (decoding_.valid()) decoded_ = decoding_.get();
  const auto it = std::find_if(decoded_.begin(), decoded_.end(), [asset](const auto& d) { return d.first == asset; });
  if (it == decoded_.end()) return std::nullopt;
  std::optional<DecodedPicture> taken(std::move(it->second));
  decoded_.erase(it);
  return taken;
}

}  // namespace desktop
