// Font family stand-ins, the embedded font files and opening them at a pixel size.
#include "ui/sdl/fonts.h"

#include <algorithm>
#include <array>

#include "assets/embedded_file.h"

namespace orbovarn_fonts {
extern const orbovarn::EmbeddedFile kFiles[];
extern const std::size_t kFileCount;
}  // namespace orbovarn_fonts

namespace desktop {
namespace {

// A family's four files: regular, bold, italic, bold italic.
using Styles = std::array<std::string_view, 4>;

constexpr Styles kDejaVuSans{"DejaVuSans.ttf", "DejaVuSans-Bold.ttf", "DejaVuSans-Oblique.ttf",
                             "DejaVuSans-BoldOblique.ttf"};
constexpr Styles kLiberationSans{"LiberationSans-Regular.ttf", "LiberationSans-Bold.ttf",
                                 "LiberationSans-Italic.ttf", "LiberationSans-BoldItalic.ttf"};
constexpr Styles kLiberationSerif{"LiberationSerif-Regular.ttf", "LiberationSerif-Bold.ttf",
                                  "LiberationSerif-Italic.ttf", "LiberationSerif-BoldItalic.ttf"};
constexpr Styles kUrwGothic{"URWGothic-Book.otf", "URWGothic-Demi.otf", "URWGothic-BookOblique.otf",
                            "URWGothic-DemiOblique.otf"};
// The chancery hand has one slanted medium face; bold is added by SDL_ttf.
constexpr Styles kChancery{"Z003-MediumItalic.otf", "", "Z003-MediumItalic.otf", ""};

struct Family {
  std::string_view name;
  const Styles* styles;
};

// Each family the screens name, by a free face of a similar kind and width
// that has Cyrillic letters: the narrow desktop faces by the narrower sans, so
// captions fit their small buttons.
constexpr Family kFamilies[] = {
    {"MS Sans Serif", &kLiberationSans}, {"Tahoma", &kLiberationSans},   {"Verdana", &kDejaVuSans},
    {"Arial", &kLiberationSans},        {"Vrinda", &kLiberationSans},    {"Sylfaen", &kLiberationSerif},
    {"Comic Sans MS", &kUrwGothic},     {"Monotype Corsiva", &kChancery},
};

int file_index(std::string_view name) {
  for (std::size_t i = 0; i < orbovarn_fonts::kFileCount; ++i) {
    if (orbovarn_fonts::kFiles[i].name == name) return static_cast<int>(i);
  }
  return 0;  // the build embeds every file a family names
}

}  // namespace

FaceChoice choose_face(const ui::Font& font) {
  const Styles* styles = &kDejaVuSans;
  for (const Family& f : kFamilies) {
    if (f.name == font.family) styles = f.styles;
  }
  const int wanted = (font.bold ? 1 : 0) | (font.italic ? 2 : 0);
  FaceChoice face;
  if (!(*styles)[wanted].empty()) {
    face.file = file_index((*styles)[wanted]);
  } else {
    // Fall back to the face without bold and add bold by hand.
    face.file = file_index((*styles)[wanted & ~1]);
    face.synthetic_style = TTF_STYLE_BOLD;
  }
  return face;
}

FaceChoice interface_face() { return {file_index(kDejaVuSans[0]), TTF_STYLE_NORMAL}; }

std::string_view face_file_name(const FaceChoice& face) {
  if (face.file < 0 || static_cast<std::size_t>(face.file) >= orbovarn_fonts::kFileCount) return "?";
  return orbovarn_fonts::kFiles[face.file].name;
}

std::vector<char32_t> code_points(std::string_view utf8) {
  std::vector<char32_t> out;
  std::size_t i = 0;
  while (i < utf8.size()) {
    const auto b = static_cast<unsigned char>(utf8[i]);
    const int extra = b < 0x80 ? 0 : (b >> 5) == 0x6 ? 1 : (b >> 4) == 0xE ? 2 : (b >> 3) == 0x1E ? 3 : -1;
    const bool cut_short = extra > 0 && i + static_cast<std::size_t>(extra) >= utf8.size();
    if (extra < 0 || cut_short) {
      out.push_back(U'\uFFFD');
      ++i;
      continue;
    }
    char32_t cp = extra == 0 ? b : b & (0x3F >> extra);
    bool ok = true;
    for (int k = 1; k <= extra; ++k) {
      const auto c = static_cast<unsigned char>(utf8[i + k]);
      if ((c >> 6) != 0x2) ok = false;
      cp = (cp << 6) | (c & 0x3F);
    }
    out.push_back(ok ? cp : U'\uFFFD');
    i += ok ? extra + 1 : 1;
  }
  return out;
}

TTF_Font* FontShelf::open(const FaceChoice& face, int pixel_size) {
  if (face.file < 0 || static_cast<std::size_t>(face.file) >= orbovarn_fonts::kFileCount) return nullptr;
  pixel_size = std::clamp(pixel_size, 1, 4000);
  auto key = std::make_tuple(face, pixel_size);
  auto it = fonts_.find(key);
  if (it != fonts_.end()) return it->second.get();
  const orbovarn::EmbeddedFile& file = orbovarn_fonts::kFiles[face.file];
  SDL_RWops* rw = SDL_RWFromConstMem(file.bytes.data(), static_cast<int>(file.bytes.size()));
  FontPtr font(rw ? TTF_OpenFontRW(rw, 1, pixel_size) : nullptr);
  if (font) TTF_SetFontStyle(font.get(), face.synthetic_style);
  TTF_Font* raw = font.get();
  if (raw) fonts_.emplace(key, std::move(font));
  return raw;
}

bool FontShelf::check_all(std::string& error) {
  for (std::size_t i = 0; i < orbovarn_fonts::kFileCount; ++i) {
    if (!open({static_cast<int>(i), TTF_STYLE_NORMAL}, 12)) {
      error = "font " + std::string(orbovarn_fonts::kFiles[i].name) + " cannot be opened: " + TTF_GetError();
      return false;
    }
  }
  return true;
}

}  // namespace desktop
