// Writing JPEG files and keeping test pictures alive by name.
#include "tests/sdl/test_pictures.h"

#include <turbojpeg.h>

#include <stdexcept>

#include "tests/support/bmp_file.h"

namespace desktop_test {

std::vector<unsigned char> make_jpeg(int width, int height, SDL_Color colour) {
  std::vector<unsigned char> rgb;
  for (int i = 0; i < width * height; ++i) rgb.push_back(colour.r), rgb.push_back(colour.g), rgb.push_back(colour.b);
  tjhandle tj = tjInitCompress();
  unsigned char* jpeg = nullptr;
  unsigned long size = 0;
  const int failed = tjCompress2(tj, rgb.data(), width, width * 3, height, TJPF_RGB, &jpeg, &size, TJSAMP_444, 100, 0);
  std::vector<unsigned char> out;
  if (!failed) out.assign(jpeg, jpeg + size);
  tjFree(jpeg);
  tjDestroy(tj);
  if (failed) throw std::runtime_error("test JPEG cannot be written");
  return out;
}

const ui::ImageAsset& TestPictures::keep(std::string_view name, ui::ImageFormat format, int width, int height,
                                         std::vector<unsigned char> bytes) {
  if (assets_.size() == kMaxPictures) throw std::length_error("too many test pictures");
  names_.emplace_back(name);
  files_.push_back(std::move(bytes));
  assets_.push_back({names_.back(), format, width, height, files_.back()});
  return assets_.back();
}

const ui::ImageAsset& TestPictures::framed_bmp(std::string_view name, int width, int height, int bits,
                                               SDL_Color colour, SDL_Color key) {
  std::vector<std::uint8_t> indices(static_cast<std::size_t>(width) * height, 1);
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) {
      if (x == 0 || y == 0 || x == width - 1 || y == height - 1) indices[static_cast<std::size_t>(y) * width + x] = 0;
    }
  }
  const ui::Color palette[] = {{key.r, key.g, key.b}, {colour.r, colour.g, colour.b}};
  return keep(name, bits == 4 ? ui::ImageFormat::Bmp4 : ui::ImageFormat::Bmp8, width, height,
              test_support::encode_bmp(width, height, bits, palette, indices));
}

const ui::ImageAsset& TestPictures::jpeg(std::string_view name, int width, int height, SDL_Color colour) {
  return keep(name, ui::ImageFormat::Jpeg, width, height, make_jpeg(width, height, colour));
}

const ui::ImageAsset& TestPictures::raw(std::string_view name, ui::ImageFormat format, int width, int height,
                                        std::vector<unsigned char> bytes) {
  return keep(name, format, width, height, std::move(bytes));
}

const ui::ImageAsset* TestPictures::find(std::string_view name) const {
  for (const ui::ImageAsset& a : assets_) {
    if (a.name == name) return &a;
  }
  return nullptr;
}

}  // namespace desktop_test
