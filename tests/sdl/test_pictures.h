// Small pictures made in memory for the frontend's tests: 4 and 8 bpp BMP files and JPEG files.
#pragma once

#include <SDL_pixels.h>

#include <cstdint>
#include <deque>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "ui/picture.h"

namespace desktop_test {

// A JPEG file of one colour.
std::vector<unsigned char> make_jpeg(int width, int height, SDL_Color colour);

// Pictures by name, kept alive for the assets that point into them.
class TestPictures {
 public:
  // A bitmap with every pixel `colour` but a frame one pixel wide of `key`,
  // so its bottom-left pixel, the key colour, lies around the picture.
  const ui::ImageAsset& framed_bmp(std::string_view name, int width, int height, int bits, SDL_Color colour,
                                   SDL_Color key);
  const ui::ImageAsset& jpeg(std::string_view name, int width, int height, SDL_Color colour);
  // Any bytes, for pictures that must fail.
  const ui::ImageAsset& raw(std::string_view name, ui::ImageFormat format, int width, int height,
                            std::vector<unsigned char> bytes);

  const ui::ImageAsset* find(std::string_view name) const;
  std::span<const ui::ImageAsset> all() const { return assets_; }

 private:
  const ui::ImageAsset& keep(std::string_view name, ui::ImageFormat format, int width, int height,
                             std::vector<unsigned char> bytes);
  std::deque<std::string> names_;
  std::deque<std::vector<unsigned char>> files_;
  // Reserved up front: components and the cache hold pointers to these.
  std::vector<ui::ImageAsset> assets_ = [] {
    std::vector<ui::ImageAsset> v;
    v.reserve(kMaxPictures);
    return v;
  }();
  static constexpr std::size_t kMaxPictures = 64;
};

}  // namespace desktop_test
