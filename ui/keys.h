// Virtual-key codes: the one list of the keys the game knows, shared by the rules, the frontends, the simulator and the benchmarks.
#pragma once

namespace ui::keys {

inline constexpr int kNone = 0;  // a key the frontend has no code for

inline constexpr int kBackspace = 8;
inline constexpr int kTab = 9;
inline constexpr int kClear = 12;  // the keypad's 5 with Num Lock off
inline constexpr int kEnter = 13;
inline constexpr int kShift = 16;
inline constexpr int kControl = 17;
inline constexpr int kAlt = 18;
inline constexpr int kPause = 19;
inline constexpr int kCapsLock = 20;
inline constexpr int kEscape = 27;
inline constexpr int kSpace = 32;
inline constexpr int kPageUp = 33;
inline constexpr int kPageDown = 34;
inline constexpr int kEnd = 35;
inline constexpr int kHome = 36;
inline constexpr int kLeft = 37;
inline constexpr int kUp = 38;
inline constexpr int kRight = 39;
inline constexpr int kDown = 40;
inline constexpr int kPrintScreen = 44;
inline constexpr int kInsert = 45;
inline constexpr int kDelete = 46;
inline constexpr int k0 = '0';  // the digits '0'..'9' in a row
inline constexpr int kA = 'A';  // the letters 'A'..'Z' in a row, whatever the case typed
inline constexpr int kLeftSystem = 91;
inline constexpr int kRightSystem = 92;
inline constexpr int kMenu = 93;
inline constexpr int kKeypad0 = 96;  // the keypad's digits with Num Lock on, 0..9 in a row
inline constexpr int kKeypadMultiply = 106;
inline constexpr int kKeypadAdd = 107;
inline constexpr int kKeypadSubtract = 109;
inline constexpr int kKeypadDecimal = 110;
inline constexpr int kKeypadDivide = 111;
inline constexpr int kF1 = 112;  // F1..F24 in a row
inline constexpr int kF11 = kF1 + 10;
inline constexpr int kNumLock = 144;
inline constexpr int kScrollLock = 145;
// The punctuation keys of a US layout, by the key's place.
inline constexpr int kSemicolon = 186;
inline constexpr int kEquals = 187;
inline constexpr int kComma = 188;
inline constexpr int kMinus = 189;
inline constexpr int kPeriod = 190;
inline constexpr int kSlash = 191;
inline constexpr int kBackquote = 192;
inline constexpr int kLeftBracket = 219;
inline constexpr int kBackslash = 220;
inline constexpr int kRightBracket = 221;
inline constexpr int kQuote = 222;

}  // namespace ui::keys
