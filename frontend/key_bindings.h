// The keys that walk the hero: two for each direction, the arrows and W, A, S, D at first, as the player binds them.
#pragma once

#include <array>
#include <cstdint>
#include <optional>

namespace frontend {

enum class Direction : std::uint8_t { Up, Down, Left, Right };
inline constexpr std::array<Direction, 4> kDirections{Direction::Up, Direction::Down, Direction::Left,
                                                      Direction::Right};
// The arrow's code the screens know each direction by (ui/keys.h).
int arrow_of(Direction d);

// A key reaches the screens as the arrow of the direction it is bound to, so
// the rules, records and the simulator know only the arrows; the loop's key
// repeat holds it as that arrow too.
class KeyBindings {
 public:
  static constexpr int kKeysEach = 2;
  struct Slot {
    Direction direction = Direction::Up;
    int index = 0;  // 0 or 1
    friend bool operator==(const Slot&, const Slot&) = default;
  };

  // Nothing bound.
  KeyBindings() = default;
  // The arrows first, then W, S, A and D.
  static KeyBindings defaults();

  // What a pressed key is to the screens: the arrow of the direction it is
  // bound to; an arrow the player took away from its direction is no key at
  // all (0), so it walks nowhere; any other key is itself.
  int reported(int vk) const;
  // Where a key is bound, if anywhere.
  std::optional<Slot> slot_of(int vk) const;
  // The key in a slot, 0 for none.
  int key(Slot slot) const { return keys_[index(slot.direction)][slot.index]; }

  // Puts `vk` in `slot`; where `vk` was bound before, that slot is left empty.
  // The caller has asked the player first (see SettingsMenu), and keeps the
  // frontend's own keys out (frontend_keys.h).
  void bind(Slot slot, int vk);
  void clear(Slot slot) { keys_[index(slot.direction)][slot.index] = 0; }

  friend bool operator==(const KeyBindings&, const KeyBindings&) = default;

 private:
  static std::size_t index(Direction d) { return static_cast<std::size_t>(d); }
  std::array<std::array<int, kKeysEach>, kDirections.size()> keys_{};
};

}  // namespace frontend
