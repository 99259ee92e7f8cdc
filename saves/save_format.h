// A saved game as bytes: a versioned text of the game's values, with the fingerprint of the screens it was made on and a checksum.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace saves {

// The format this game writes, and the newest it reads. A save of a newer
// format is refused, never guessed at.
inline constexpr int kFormat = 1;
// A save is a few kilobytes; anything past this is not one.
inline constexpr std::size_t kLargestSave = std::size_t{1} << 20;

// One value of the game by its path, as the table of values writes it.
struct Entry {
  std::string path, text;
  bool operator==(const Entry&) const = default;
};

struct Contents {
  // The fingerprint of the fresh game the values were taken against
  // (saves/game_state.h): a game whose screens start otherwise cannot read
  // them back.
  std::uint32_t screens = 0;
  // The values, in the order they are read back.
  std::vector<Entry> values;
};

// What is wrong with bytes that are no save this game reads.
enum class Flaw : std::uint8_t {
  None,
  Empty,
  TooLarge,
  NotASave,  // another program's file, or none of this game's
  Newer,     // a format this game does not know yet
  Older,     // a format this game no longer reads
  CutShort,  // it stops before its checksum
  Damaged,   // the checksum does not match: a flipped bit, an edit
  Garbled,   // checksum right, contents not in the format
};

// Why such bytes were refused, as the end of a sentence about them:
// "is damaged: its checksum does not match".
std::string_view describe(Flaw flaw);

// The bytes of a save holding `contents`.
std::string encode(const Contents& contents);

struct Decoded {
  Flaw flaw = Flaw::None;
  Contents contents;  // when there is no flaw
};
// Reads a save written by encode(), of this format or an older one it reads.
Decoded decode(std::string_view bytes);

}  // namespace saves
