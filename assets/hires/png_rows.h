// Reading a PNG row by row: a large sharper version is resized as it is decoded, never held whole.
#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <string>

#include "assets/hires/row_reader.h"

namespace hires {

class PngRows final : public RowReader {
 public:
  // Reads the header; ok() tells whether rows can follow, error() why not.
  explicit PngRows(std::span<const unsigned char> bytes);
  ~PngRows() override;
  PngRows(const PngRows&) = delete;
  PngRows& operator=(const PngRows&) = delete;

  bool ok() const { return error_.empty(); }
  const std::string& error() const { return error_; }
  int width() const override { return width_; }
  int height() const override { return height_; }
  bool read(std::uint8_t* rgba) override;

 private:
  struct Decoder;
  std::unique_ptr<Decoder> decoder_;
  int width_ = 0, height_ = 0;
  std::string error_;
};

}  // namespace hires
