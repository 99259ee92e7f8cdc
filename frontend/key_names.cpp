// The names of the keys the game has codes for (ui/keys.h).
#include "frontend/key_names.h"

#include <string_view>

#include "ui/keys.h"

namespace frontend {
namespace {

struct Named {
  int vk;
  std::string_view name;
  bool said;  // a word of the player's language, translated; otherwise the key's own print
};

using namespace ui::keys;

constexpr Named kNames[] = {
    {kUp, i18n::N_("Стрелка вверх"), true},   {kDown, i18n::N_("Стрелка вниз"), true},
    {kLeft, i18n::N_("Стрелка влево"), true}, {kRight, i18n::N_("Стрелка вправо"), true},
    {kSpace, i18n::N_("Пробел"), true},
    {kBackspace, "Backspace", false},         {kTab, "Tab", false},
    {kClear, "Clear", false},                 {kEnter, "Enter", false},
    {kShift, "Shift", false},                 {kControl, "Ctrl", false},
    {kAlt, "Alt", false},                     {kPause, "Pause", false},
    {kCapsLock, "Caps Lock", false},          {kEscape, "Esc", false},
    {kPageUp, "Page Up", false},              {kPageDown, "Page Down", false},
    {kEnd, "End", false},                     {kHome, "Home", false},
    {kPrintScreen, "Print Screen", false},    {kInsert, "Insert", false},
    {kDelete, "Delete", false},               {kLeftSystem, "Win", false},
    {kRightSystem, "Win", false},             {kMenu, "Menu", false},
    {kKeypadMultiply, "Num *", false},        {kKeypadAdd, "Num +", false},
    {kKeypadSubtract, "Num -", false},        {kKeypadDecimal, "Num .", false},
    {kKeypadDivide, "Num /", false},          {kNumLock, "Num Lock", false},
    {kScrollLock, "Scroll Lock", false},      {kSemicolon, ";", false},
    {kEquals, "=", false},                    {kComma, ",", false},
    {kMinus, "-", false},                     {kPeriod, ".", false},
    {kSlash, "/", false},                     {kBackquote, "`", false},
    {kLeftBracket, "[", false},               {kBackslash, "\\", false},
    {kRightBracket, "]", false},              {kQuote, "'", false},
};

// `prefix` and a number, appended: GCC's Release build warns falsely of the concatenation.
std::string numbered(std::string_view prefix, int n) {
  std::string name(prefix);
  name.append(std::to_string(n));
  return name;
}

}  // namespace

std::string key_name(int vk, const i18n::Catalog& texts) {
  if (vk >= kA && vk <= kA + 25) return std::string(1, static_cast<char>(vk));
  if (vk >= k0 && vk <= k0 + 9) return std::string(1, static_cast<char>(vk));
  if (vk >= kKeypad0 && vk <= kKeypad0 + 9) return numbered("Num ", vk - kKeypad0);
  if (vk >= kF1 && vk < kF1 + 24) return numbered("F", vk - kF1 + 1);
  for (const Named& n : kNames) {
    if (n.vk == vk) return std::string(n.said ? texts.tr(n.name) : n.name);
  }
  // A key of the browser's that has no name here still shows which it is.
  return numbered("#", vk);
}

}  // namespace frontend
