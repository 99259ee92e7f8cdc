// Font family stand-ins: a free face of a similar kind and width, with Cyrillic letters, for each family the layouts name.
#include "frontend/fonts.h"

#include <array>

namespace frontend {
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
// The chancery hand has one slanted medium face; bold is added by the backend.
constexpr Styles kChancery{"Z003-MediumItalic.otf", "", "Z003-MediumItalic.otf", ""};

constexpr std::string_view kFiles[] = {
    kDejaVuSans[0],      kDejaVuSans[1],      kDejaVuSans[2],      kDejaVuSans[3],      kLiberationSans[0],
    kLiberationSans[1],  kLiberationSans[2],  kLiberationSans[3],  kLiberationSerif[0], kLiberationSerif[1],
    kLiberationSerif[2], kLiberationSerif[3], kUrwGothic[0],       kUrwGothic[1],       kUrwGothic[2],
    kUrwGothic[3],       kChancery[0],
};

struct Family {
  std::string_view name;
  const Styles* styles;
};

// The narrow desktop faces stand in by the narrower sans, so captions fit
// their small buttons.
constexpr Family kFamilies[] = {
    {"MS Sans Serif", &kLiberationSans}, {"Tahoma", &kLiberationSans},   {"Verdana", &kDejaVuSans},
    {"Arial", &kLiberationSans},        {"Vrinda", &kLiberationSans},    {"Sylfaen", &kLiberationSerif},
    {"Comic Sans MS", &kUrwGothic},     {"Monotype Corsiva", &kChancery},
};

}  // namespace

Face choose_face(const ui::Font& font) {
  const Styles* styles = &kDejaVuSans;
  for (const Family& f : kFamilies) {
    if (f.name == font.family) styles = f.styles;
  }
  const int wanted = (font.bold ? 1 : 0) | (font.italic ? 2 : 0);
  if (!(*styles)[wanted].empty()) return {(*styles)[wanted], false};
  // No file for that weight: the one without bold, emboldened.
  return {(*styles)[wanted & ~1], true};
}

Face interface_face() { return {kDejaVuSans[0], false}; }

std::span<const std::string_view> font_files() { return kFiles; }

}  // namespace frontend
