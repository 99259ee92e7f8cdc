// A font file's vertical metrics, read from its own tables, as the desktop's font engine rounds them.
#pragma once

#include <optional>
#include <span>

namespace web {

// The design units the page needs to place a line of text exactly where the
// desktop does: the line's top lies `ascent` pixels above the baseline.
struct FontMetrics {
  int units_per_em = 0;
  int ascender = 0;   // above the baseline, in design units
  int descender = 0;  // below it, negative

  // In pixels at a size of `size` pixels to the em, rounded up as the
  // desktop rounds them.
  int ascent(int size) const;
  int line_height(int size) const;
};

// The metrics of a TrueType or OpenType file; nothing when the file is not
// one or lacks its head or hhea table.
std::optional<FontMetrics> read_font_metrics(std::span<const unsigned char> file);

}  // namespace web
