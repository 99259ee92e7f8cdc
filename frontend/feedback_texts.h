// The texts the frontend's feedback and end card show, each once, marked for the catalogues and translated where drawn.
#pragma once

#include <string>
#include <string_view>

#include "i18n/catalog.h"

namespace frontend::texts {

// A purchase, the potion or a spell refused for want of gold.
inline constexpr std::string_view kNotEnoughGold = i18n::N_("Не хватает золота");
// The hub's notice when the hero comes back beaten, then the gold it cost
// ("%d" is the gold).
inline constexpr std::string_view kHeroBeaten = i18n::N_("Герой повержен");
inline constexpr std::string_view kGoldLost = i18n::N_("Потеряно золота: %d");
// The page's card after the victory, and its button.
inline constexpr std::string_view kVictory = i18n::N_("Победа!");
inline constexpr std::string_view kVictoryLine = i18n::N_("Демон повержен");
inline constexpr std::string_view kPlayAgain = i18n::N_("Играть снова");
// The signs of the numbers that rise: a gain and a loss.
inline constexpr std::string_view kPlus = "+";
inline constexpr std::string_view kMinus = "−";  // a minus sign, not a hyphen

// `text` with its "%d" written as `n`.
inline std::string with_number(std::string_view text, long long n) {
  std::string out(text);
  if (const std::size_t at = out.find("%d"); at != std::string::npos) out.replace(at, 2, std::to_string(n));
  return out;
}

}  // namespace frontend::texts
