// A test screen on the model: pictures made in memory, one screen built from rows and shown.
#pragma once

#include <SDL_rect.h>

#include <ostream>
#include <span>
#include <string>
#include <vector>

#include "tests/sdl/test_pictures.h"
#include "ui/platform.h"

namespace desktop_test {

inline constexpr SDL_Color kRed{200, 0, 0, 255};
inline constexpr SDL_Color kBlue{0, 0, 200, 255};
inline constexpr SDL_Color kKey{255, 0, 255, 255};
inline constexpr SDL_Color kLeaf{0, 160, 60, 255};

inline ui::Color colour(SDL_Color c) { return {c.r, c.g, c.b}; }

struct Stage {
  TestPictures pictures;
  ui::VirtualClock clock;
  ui::Platform platform{clock, [this](std::string_view name) { return pictures.find(name); }};
  std::vector<std::string> log;  // handlers that ran, in order

  Stage() {
    // Every picture a test screen may show.
    pictures.framed_bmp("red", 40, 40, 8, kRed, kKey);
    pictures.framed_bmp("blue", 40, 40, 4, kBlue, kKey);
    pictures.framed_bmp("wide", 20, 10, 8, kBlue, kKey);
    pictures.jpeg("meadow", 64, 64, kLeaf);
  }

  // Builds a screen and shows it; handlers named in the rows log their names.
  ui::Screen& show(std::span<const ui::Row> rows, ui::ScreenDesign about = {.name = "Test", .color = {10, 20, 30}}) {
    ui::Screen& s = platform.create_screen(about, rows);
    for (std::size_t i = 0; i < rows.size(); ++i) {
      if (rows[i].handler.empty()) continue;
      s.components()[i]->on_event = [this, name = std::string(rows[i].handler)] { log.push_back(name); };
    }
    platform.show(s);
    return s;
  }
};

}  // namespace desktop_test

// Window sizes print as WIDTHxHEIGHT in test names and failures.
inline void PrintTo(const SDL_Point& p, std::ostream* os) { *os << p.x << 'x' << p.y; }
