// The pad's arrow drawn a logical point a cell, row by row in runs of one colour, so it scales with the picture.
#include "frontend/pad_cursor.h"

#include <string_view>

namespace frontend {
namespace {

// '#' the outline, '.' the face, ' ' the picture under it.
constexpr std::string_view kArrow[] = {
    "#",
    "##",
    "#.#",
    "#..#",
    "#...#",
    "#....#",
    "#.....#",
    "#......#",
    "#.......#",
    "#........#",
    "#.........#",
    "#......#####",
    "#...#..#",
    "#..##..#",
    "#.# #..#",
    "##   #..#",
    "#    #..#",
    "      #..#",
    "      #..#",
    "       ##",
};

constexpr ui::Color kOutline{0, 0, 0};
constexpr ui::Color kFace{255, 255, 255};
constexpr ui::Color kFaceOverClickable{255, 215, 0};

}  // namespace

void draw_pad_cursor(Painter& painter, Point tip, bool over_clickable) {
  painter.bounds = painter.view.content();
  painter.unclip();
  const ui::Color face = over_clickable ? kFaceOverClickable : kFace;
  int row = 0;
  for (std::string_view line : kArrow) {
    for (std::size_t from = 0; from < line.size();) {
      std::size_t to = from;
      while (to < line.size() && line[to] == line[from]) ++to;
      if (line[from] != ' ') {
        painter.fill(painter.window_px(std::int64_t{tip.x} + static_cast<std::int64_t>(from), std::int64_t{tip.y} + row,
                                       static_cast<std::int64_t>(to - from), 1),
                     line[from] == '#' ? kOutline : face);
      }
      from = to;
    }
    ++row;
  }
}

}  // namespace frontend
