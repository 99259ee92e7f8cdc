// A flood fill from the border over key-coloured pixels; whatever key it cannot reach is enclosed.
#include "key_check.h"

#include <cstdint>
#include <utility>

namespace picture_test {

Pixels pixels_of(SDL_Surface* argb) {
  Pixels p{argb->w, argb->h, {}};
  p.colours.reserve(static_cast<std::size_t>(p.width) * p.height);
  for (int y = 0; y < p.height; ++y) {
    const auto* row = reinterpret_cast<const Uint32*>(static_cast<const unsigned char*>(argb->pixels) +
                                                      std::ptrdiff_t{y} * argb->pitch);
    for (int x = 0; x < p.width; ++x) {
      Rgb c;
      SDL_GetRGB(row[x], argb->format, &c.r, &c.g, &c.b);
      p.colours.push_back(c);
    }
  }
  return p;
}

int enclosed_key_pixels(const Pixels& p, Rgb key) {
  std::vector<char> reached(p.colours.size(), 0);
  std::vector<std::pair<int, int>> stack;
  auto visit = [&](int x, int y) {
    if (x < 0 || y < 0 || x >= p.width || y >= p.height) return;
    const std::size_t i = static_cast<std::size_t>(y) * p.width + x;
    if (reached[i] || !(p.colours[i] == key)) return;
    reached[i] = 1;
    stack.emplace_back(x, y);
  };
  for (int x = 0; x < p.width; ++x) visit(x, 0), visit(x, p.height - 1);
  for (int y = 0; y < p.height; ++y) visit(0, y), visit(p.width - 1, y);
  while (!stack.empty()) {
    auto [x, y] = stack.back();
    stack.pop_back();
    visit(x + 1, y), visit(x - 1, y), visit(x, y + 1), visit(x, y - 1);
  }
  int enclosed = 0;
  for (std::size_t i = 0; i < p.colours.size(); ++i) enclosed += p.colours[i] == key && !reached[i];
  return enclosed;
}

}  // namespace picture_test
