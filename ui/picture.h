// A picture: an immutable image shared by handle and named by its asset.
#pragma once

#include <cstdint>
#include <span>
#include <string_view>

namespace ui {

enum class ImageFormat { Bmp4, Bmp8, Jpeg };

// One picture file shipped inside the executable, with the format and pixel
// size the layouts expect of it.
struct ImageAsset {
  std::string_view name;
  ImageFormat format;
  int width;
  int height;
  std::span<const unsigned char> bytes;
};

// A picture held by a picture component. Copying a Picture copies the handle:
// the target then shows the same image, and later changes to the source
// component do not reach it.
class Picture {
 public:
  Picture() = default;
  explicit Picture(const ImageAsset* asset) : asset_(asset) {}

  bool empty() const { return asset_ == nullptr; }
  const ImageAsset* asset() const { return asset_; }
  // The asset's name, or "none" for a blank picture.
  std::string_view name() const { return asset_ ? asset_->name : "none"; }

  friend bool operator==(const Picture&, const Picture&) = default;

 private:
  const ImageAsset* asset_ = nullptr;
};

}  // namespace ui
