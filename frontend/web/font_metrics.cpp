// Reading the head and hhea tables of a font file.
#include "frontend/web/font_metrics.h"

#include <cstdint>
#include <string_view>

namespace web {
namespace {

// Big-endian fields; nullopt past the end of the file.
std::optional<std::uint32_t> u32(std::span<const unsigned char> b, std::size_t at) {
  if (at + 4 > b.size()) return std::nullopt;
  return std::uint32_t{b[at]} << 24 | std::uint32_t{b[at + 1]} << 16 | std::uint32_t{b[at + 2]} << 8 | b[at + 3];
}
std::optional<int> u16(std::span<const unsigned char> b, std::size_t at) {
  if (at + 2 > b.size()) return std::nullopt;
  return b[at] << 8 | b[at + 1];
}
std::optional<int> s16(std::span<const unsigned char> b, std::size_t at) {
  const auto v = u16(b, at);
  if (!v) return std::nullopt;
  return static_cast<std::int16_t>(static_cast<std::uint16_t>(*v));
}

// Where the table tagged `tag` starts, from the file's table directory.
std::optional<std::size_t> table(std::span<const unsigned char> b, std::string_view tag) {
  const auto count = u16(b, 4);
  if (!count) return std::nullopt;
  for (int i = 0; i < *count; ++i) {
    const std::size_t entry = 12 + 16 * static_cast<std::size_t>(i);
    if (entry + 16 > b.size()) return std::nullopt;
    if (std::string_view(reinterpret_cast<const char*>(b.data() + entry), 4) == tag) return u32(b, entry + 8);
  }
  return std::nullopt;
}

// Whole pixels from design units, rounded up like the engine's 26.6 ceiling.
int ceil_pixels(int units, int size, int units_per_em) {
  const long long scaled = static_cast<long long>(units) * size;
  long long q = scaled / units_per_em;
  if (scaled % units_per_em != 0 && scaled > 0) ++q;
  return static_cast<int>(q);
}

}  // namespace

int FontMetrics::ascent(int size) const { return ceil_pixels(ascender, size, units_per_em); }

int FontMetrics::line_height(int size) const { return ceil_pixels(ascender - descender, size, units_per_em); }

std::optional<FontMetrics> read_font_metrics(std::span<const unsigned char> file) {
  const auto head = table(file, "head");
  const auto hhea = table(file, "hhea");
  if (!head || !hhea) return std::nullopt;
  const auto upem = u16(file, *head + 18);
  const auto ascender = s16(file, *hhea + 4);
  const auto descender = s16(file, *hhea + 6);
  if (!upem || !ascender || !descender || *upem == 0) return std::nullopt;
  return FontMetrics{*upem, *ascender, *descender};
}

}  // namespace web
