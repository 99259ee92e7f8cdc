// Premultiplied pixels over a key colour or back to plain alpha, copied in bands, and the textures' blend mode.
#include "frontend/sdl/sharp_upload.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>

#include "frontend/sdl/copied_pages.h"
#include "frontend/sdl/picture_decoder.h"

namespace desktop {
namespace {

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

SharpUpload::SharpUpload(SDL_Renderer* renderer) : renderer_(renderer), premultiplied_(premultiplied_mode(renderer)) {}

std::vector<SharpUpload::Band> SharpUpload::textures(const SharpSize& size, hires::RgbaImage& pixels) {
  const ui::ImageAsset& asset = *size.asset;
  const bool opaque = asset.format == ui::ImageFormat::Jpeg || !size.see_through;
  if (asset.format != ui::ImageFormat::Jpeg && !size.see_through) {
    auto k = keys_.find(&asset);
    if (k == keys_.end()) k = keys_.emplace(&asset, key_of(asset)).first;
    over(pixels, k->second);
  }
  if (!opaque && premultiplied_ == SDL_BLENDMODE_INVALID) unpremultiply(pixels);
  const SDL_BlendMode blend = opaque                                    ? SDL_BLENDMODE_NONE
                              : premultiplied_ != SDL_BLENDMODE_INVALID ? premultiplied_
                                                                        : SDL_BLENDMODE_BLEND;
  const std::size_t row_bytes = std::size_t{4} * static_cast<std::size_t>(size.w);
  const int band_rows = static_cast<int>(std::clamp<std::size_t>(kBandBytes / row_bytes, 1, INT32_MAX));
  const bool banded = pixels.bytes.size() > kBandBytes;
  std::vector<Band> bands;
  bands.reserve(static_cast<std::size_t>((size.h + band_rows - 1) / band_rows));
  for (int y = 0; y < size.h; y += band_rows) {
    const int h = std::min(band_rows, size.h - y);
    unsigned char* rows = pixels.bytes.data() + row_bytes * static_cast<std::size_t>(y);
    TexturePtr t(SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, size.w, h));
    if (!t || SDL_UpdateTexture(t.get(), nullptr, rows, static_cast<int>(row_bytes)) != 0) return {};
    SDL_SetTextureBlendMode(t.get(), blend);
    SDL_SetTextureScaleMode(t.get(), SDL_ScaleModeNearest);
    bands.push_back({std::move(t), y, h});
    if (banded) hand_back_copied({rows, row_bytes * static_cast<std::size_t>(h)});
  }
  return bands;
}

}  // namespace desktop
