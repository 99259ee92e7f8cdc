// A picture handed over one row at a time, top to bottom, so a large one need never be held whole.
#pragma once

#include <cstdint>

#include "assets/hires/rgba_image.h"

namespace hires {

class RowReader {
 public:
  virtual ~RowReader() = default;
  virtual int width() const = 0;
  virtual int height() const = 0;
  // The next row as premultiplied RGBA, width() * 4 bytes, into `rgba`;
  // false when it cannot be read (a damaged file).
  virtual bool read(std::uint8_t* rgba) = 0;
};

// The rows of a picture already in memory.
class ImageRows final : public RowReader {
 public:
  explicit ImageRows(const RgbaImage& image) : image_(image) {}
  int width() const override { return image_.width; }
  int height() const override { return image_.height; }
  bool read(std::uint8_t* rgba) override;

 private:
  const RgbaImage& image_;
  int next_ = 0;
};

}  // namespace hires
