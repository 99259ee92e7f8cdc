// JPEG and BMP decoding into opaque ARGB surfaces, and colour keys.
#include "frontend/sdl/picture_decoder.h"

#include <turbojpeg.h>

#include <cstdint>
#include <cstring>

namespace desktop {
namespace {

// Decodes a picture's bytes into a 32-bit surface and checks them against what the asset declares.
// decode_picture picks the JPEG or BMP path, and both report failure through a null surface and a
// message. It then forces every pixel opaque, which keyed_copy depends on when it compares whole
// pixels with the key. For a transparent bitmap the caller takes key_colour from the decoded
// surface and passes it to keyed_copy.
constexpr Uint32 kFormat = SDL_PIXELFORMAT_ARGB8888;

std::string failure(const ui::ImageAsset& asset, const std::string& why) {
  return "picture " + std::string(asset.name) + " cannot be decoded: " + why;
}

DecodedPicture decode_jpeg(const ui::ImageAsset& asset) {
  // A raw handle: past the null check, every branch runs on to tjDestroy, so an early return added
  // between them would leak it.
  tjhandle tj = tjInitDecompress();
  if (!tj) return {nullptr, failure(asset, "TurboJPEG did not start")};
  DecodedPicture out;
  int w = 0, h = 0, subsampling = 0, colourspace = 0;
  const auto size = static_cast<unsigned long>(asset.bytes.size());
  // The header is read first, so a picture of the wrong size is rejected before a surface is
  // allocated.
  if (tjDecompressHeader3(tj, asset.bytes.data(), size, &w, &h, &subsampling, &colourspace) != 0) {
    out.error = failure(asset, tjGetErrorStr2(tj));
  } else if (w != asset.width || h != asset.height) {
    out.error = failure(asset, "it is " + std::to_string(w) + " x " + std::to_string(h) + ", not " +
                                   std::to_string(asset.width) + " x " + std::to_string(asset.height));
  } else {
    // Straight into the textures' format: no second copy of the picture.
    SurfacePtr argb(SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, kFormat));
    // SDL names the channels of a packed 32-bit value, TurboJPEG the order of bytes in memory; on
    // a little-endian machine ARGB8888 lies in memory as B, G, R, A.
    constexpr int kPixelFormat = SDL_BYTEORDER == SDL_LIL_ENDIAN ? TJPF_BGRA : TJPF_ARGB;
    if (!argb) {
      out.error = failure(asset, SDL_GetError());
    } else if (tjDecompress2(tj, asset.bytes.data(), size, static_cast<unsigned char*>(argb->pixels), w, argb->pitch,
                             h, kPixelFormat, 0) != 0) {
      out.error = failure(asset, tjGetErrorStr2(tj));
    } else {
      out.pixels = std::move(argb);
    }
  }
  tjDestroy(tj);
  return out;
}

// The bit count field of a BMP's info header.
int bmp_bits_per_pixel(std::span<const unsigned char> bytes) {
  // The file header takes 14 bytes, and the field lies 14 bytes into the info header after it.
  constexpr std::size_t kBitCount = 28;
  if (bytes.size() < kBitCount + 2 || bytes[0] != 'B' || bytes[1] != 'M') return 0;
  // Stored low byte first: the bytes 8 and 0 give 8.
  return bytes[kBitCount] | (bytes[kBitCount + 1] << 8);
}

DecodedPicture decode_bmp(const ui::ImageAsset& asset) {
  const int expected_bits = asset.format == ui::ImageFormat::Bmp4 ? 4 : 8;
  const int bits = bmp_bits_per_pixel(asset.bytes);
  // SDL's loader accepts other depths as well, so the depth is checked before loading.
  if (bits != expected_bits) {
    return {nullptr, failure(asset, "not a " + std::to_string(expected_bits) + " bpp BMP")};
  }
  SDL_RWops* rw = SDL_RWFromConstMem(asset.bytes.data(), static_cast<int>(asset.bytes.size()));
  // The 1 makes SDL close the stream, also when loading fails.
  SurfacePtr loaded(rw ? SDL_LoadBMP_RW(rw, 1) : nullptr);
  if (!loaded) return {nullptr, failure(asset, SDL_GetError())};
  if (loaded->w != asset.width || loaded->h != asset.height) {
    return {nullptr, failure(asset, "it is " + std::to_string(loaded->w) + " x " + std::to_string(loaded->h) +
                                        ", not " + std::to_string(asset.width) + " x " +
                                        std::to_string(asset.height))};
  }
  DecodedPicture out;
  out.pixels.reset(SDL_ConvertSurfaceFormat(loaded.get(), kFormat, 0));
  if (!out.pixels) out.error = failure(asset, SDL_GetError());
  return out;
}

Uint32* row(SDL_Surface* s, int y) {
  // Steps by pitch in bytes, because a row may be padded beyond its w pixels.
  return reinterpret_cast<Uint32*>(static_cast<unsigned char*>(s->pixels) + std::ptrdiff_t{y} * s->pitch);
}

}  // namespace

DecodedPicture decode_picture(const ui::ImageAsset& asset) {
  if (asset.bytes.empty()) return {nullptr, failure(asset, "it is empty")};
  DecodedPicture out = asset.format == ui::ImageFormat::Jpeg ? decode_jpeg(asset) : decode_bmp(asset);
  // Every decoded pixel is opaque, whatever the file said about alpha.
  if (out.pixels) {
    for (int y = 0; y < out.pixels->h; ++y) {
      Uint32* p = row(out.pixels.get(), y);
      // A pixel 0x00102030 becomes 0xFF102030; colour bits stay as they are.
      for (int x = 0; x < out.pixels->w; ++x) p[x] |= 0xFF000000u;
    }
  }
  return out;
}

SDL_Color key_colour(SDL_Surface* argb) {
  SDL_Color c{0, 0, 0, 255};
  // The last row is the bottom one. An empty surface has no pixel to read and gives black.
  if (argb->w > 0 && argb->h > 0) SDL_GetRGB(row(argb, argb->h - 1)[0], argb->format, &c.r, &c.g, &c.b);
  return c;
}

SurfacePtr keyed_copy(SDL_Surface* argb, SDL_Color key) {
  // Converting to the same format still makes a new surface, so the source keeps its key-coloured
  // pixels for the opaque texture.
  SurfacePtr copy(SDL_ConvertSurfaceFormat(argb, kFormat, 0));
  if (!copy) return copy;
  // The key carries alpha 255, so it matches only fully opaque pixels of exactly this colour.
  const Uint32 key_pixel = SDL_MapRGBA(copy->format, key.r, key.g, key.b, 255);
  for (int y = 0; y < copy->h; ++y) {
    Uint32* p = row(copy.get(), y);
    for (int x = 0; x < copy->w; ++x) {
      if (p[x] == key_pixel) p[x] = 0;
    }
  }
  return copy;
}

}  // namespace desktop
