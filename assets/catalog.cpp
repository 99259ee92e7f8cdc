// The picture catalogue, and the motion frames beside it, joined with the files the build embedded.
#include "assets/catalog.h"

#include <array>
#include <string>

#include "assets/file_bytes.h"
#include "assets/motion_frames.h"

namespace assets {
namespace {

struct Row {
  std::string_view name;
  ui::ImageFormat format;
  int width;
  int height;
};

constexpr Row kRows[] = {
#include "catalog_rows.inc"
};

constexpr Row kMotionRows[] = {
#include "motion_rows.inc"
};

std::span<const unsigned char> bytes_of(std::string_view name, ui::ImageFormat format) {
  std::string file(name);
  file += format == ui::ImageFormat::Jpeg ? ".jpg" : ".bmp";
  return file_bytes(file);
}

// Built once, on first use; a build that embeds the files has one for every row.
template <std::size_t N>
std::array<ui::ImageAsset, N> table_of(const Row (&rows)[N]) {
  std::array<ui::ImageAsset, N> out{};
  for (std::size_t i = 0; i < N; ++i) {
    const Row& r = rows[i];
    out[i] = ui::ImageAsset{r.name, r.format, r.width, r.height, bytes_of(r.name, r.format)};
  }
  return out;
}

const std::array<ui::ImageAsset, std::size(kRows)>& table() {
  static const auto assets = table_of(kRows);
  return assets;
}

}  // namespace

std::span<const ui::ImageAsset> all() { return table(); }

const ui::ImageAsset* find(std::string_view name) {
  for (const ui::ImageAsset& a : table()) {
    if (a.name == name) return &a;
  }
  return nullptr;
}

std::span<const ui::ImageAsset> motion_frames() {
  static const auto frames = table_of(kMotionRows);
  return frames;
}

}  // namespace assets
