// The texts the frontend's feedback and end card show, each once, for the translations to take over.
#pragma once

#include <string_view>

namespace frontend::texts {

// A purchase, the potion or a spell refused for want of gold.
inline constexpr std::string_view kNotEnoughGold = "Не хватает золота";
// The hub's notice when the hero comes back beaten, then the gold it cost.
inline constexpr std::string_view kHeroBeaten = "Герой повержен";
inline constexpr std::string_view kGoldLost = "Потеряно золота: ";
// The page's card after the victory, and its button.
inline constexpr std::string_view kVictory = "Победа!";
inline constexpr std::string_view kVictoryLine = "Демон повержен";
inline constexpr std::string_view kPlayAgain = "Играть снова";
// The signs of the numbers that rise: a gain and a loss.
inline constexpr std::string_view kPlus = "+";
inline constexpr std::string_view kMinus = "−";  // a minus sign, not a hyphen

}  // namespace frontend::texts
