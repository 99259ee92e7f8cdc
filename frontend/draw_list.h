// A frame as data: the drawing commands a backend replays in order to put a frame on its screen.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "frontend/fonts.h"
#include "frontend/geometry.h"
#include "ui/color.h"
#include "ui/picture.h"

namespace frontend {

enum class Align : std::uint8_t { Start, Centre, End };

// Every rectangle is in the output's pixels. Drawing is opaque unless a
// command says otherwise; each command paints over what came before it.
enum class Op : std::uint8_t {
  Clear,    // the whole output in `colour`, with no clip left
  Clip,     // later commands draw only inside `rect`, which is never empty
  Fill,     // `rect` in `colour`
  Picture,  // `picture` scaled to `rect`; `keyed` leaves out every pixel of the colour of its bottom-left pixel;
            // `mirrored` swaps its left and right
  Text,     // one line of `text` in `face` at `size` pixels, in `colour`: placed in `rect` by `h` and `v`
            // from its drawn width and the face's line height, then moved by `shift`
  Keep,     // nothing drawn: a coming frame draws `picture` as this Picture command would (a walk's next
            // frame), so the backend keeps it ready
  Shape,    // the shape of `picture` as Picture would draw it in `rect` (with `keyed`, its see-through pixels
            // left out), laid in `colour` at `alpha` (255 opaque) over what is there; with `ring`, only its
            // edge: those of its pixels that lie within kRingWidth of one left out or of the picture's border.
            // Both are reckoned in the picture's own pixels and scaled with it, each drawn pixel taking the
            // nearest picture pixel; `mirrored` swaps its left and right as Picture's does
};

// How wide a shape's ring is, in the picture's own pixels.
inline constexpr int kRingWidth = 2;

struct DrawCommand {
  Op op = Op::Fill;
  Rect rect{};
  ui::Color colour{};
  // Picture
  const ui::ImageAsset* picture = nullptr;
  bool keyed = false;
  bool mirrored = false;
  // Text
  std::string text{};
  Face face{};
  int size = 0;
  Align h = Align::Start, v = Align::Start;
  Point shift{};
  // Shape
  std::uint8_t alpha = 255;
  bool ring = false;

  friend bool operator==(const DrawCommand&, const DrawCommand&) = default;
};

// One frame for an output of width x height pixels. Two equal lists show the
// same pixels, so a backend need not present a list equal to the last one.
struct DrawList {
  int width = 0, height = 0;
  std::vector<DrawCommand> commands;

  friend bool operator==(const DrawList&, const DrawList&) = default;
};

// Where a text of drawn size `size` starts in `room` pixels from `start`.
inline int align_text(int start, int room, int size, Align a) {
  return a == Align::Start ? start : a == Align::Centre ? start + (room - size) / 2 : start + room - size;
}

}  // namespace frontend
