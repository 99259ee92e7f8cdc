// Decoding the sharper versions' PNG files, whole or row by row, and handing their pages back.
#include "frontend/sdl/sharp_sources.h"

#include <span>

#include "assets/hires/png_pixels.h"
#include "assets/hires/png_rows.h"
#include "assets/hires/sharp_versions.h"
#include "frontend/sdl/embedded_pages.h"

namespace desktop {

std::optional<hires::RgbaImage> HeldVersions::resize(const SharpSize& size) {
  const ui::ImageAsset& asset = *size.asset;
  const auto key = std::make_pair(&asset, size.scale);
  auto it = versions_.find(key);
  if (it == versions_.end()) {
    const std::span<const unsigned char> file = hires::sharp_png(asset, size.scale);
    hires::DecodedPng decoded = hires::decode_png(file);
    release_embedded(file);
    if (decoded.image.width != asset.width * size.scale || decoded.image.height != asset.height * size.scale) {
      return std::nullopt;
    }
    it = versions_.emplace(key, Version{std::move(decoded.image), false}).first;
  }
  it->second.drawn = true;
  return hires::resample(it->second.pixels, size.width, size.height, size.part());
}

void HeldVersions::keep(const SharpSize& size) {
  if (auto it = versions_.find(std::make_pair(size.asset, size.scale)); it != versions_.end()) it->second.drawn = true;
}

void HeldVersions::end_frame() {
  std::erase_if(versions_, [](const auto& v) { return !v.second.drawn; });
  for (auto& [key, v] : versions_) v.drawn = false;
}

std::size_t HeldVersions::bytes() const {
  std::size_t total = 0;
  for (const auto& [key, v] : versions_) total += v.pixels.bytes.size();
  return total;
}

std::optional<hires::RgbaImage> resize_while_decoding(const SharpSize& size) {
  const ui::ImageAsset& asset = *size.asset;
  const std::span<const unsigned char> file = hires::sharp_png(asset, size.scale);
  hires::PngRows rows(file);
  if (!rows.ok() || rows.width() != asset.width * size.scale || rows.height() != asset.height * size.scale) {
    return std::nullopt;
  }
  std::optional<hires::RgbaImage> resized = hires::resample(rows, size.width, size.height, size.part());
  release_embedded(file);
  return resized;
}

}  // namespace desktop
