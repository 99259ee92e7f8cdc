// Looking keys up in the walking bindings, and moving a key from one slot to another.
#include "frontend/key_bindings.h"

#include "ui/keys.h"

namespace frontend {

int arrow_of(Direction d) {
  switch (d) {
    case Direction::Up: return ui::keys::kUp;
    case Direction::Down: return ui::keys::kDown;
    case Direction::Left: return ui::keys::kLeft;
    case Direction::Right: return ui::keys::kRight;
  }
  return ui::keys::kNone;
}

KeyBindings KeyBindings::defaults() {
  KeyBindings b;
  const auto letter = [](char c) { return ui::keys::kA + (c - 'A'); };
  b.keys_[index(Direction::Up)] = {ui::keys::kUp, letter('W')};
  b.keys_[index(Direction::Down)] = {ui::keys::kDown, letter('S')};
  b.keys_[index(Direction::Left)] = {ui::keys::kLeft, letter('A')};
  b.keys_[index(Direction::Right)] = {ui::keys::kRight, letter('D')};
  return b;
}

std::optional<KeyBindings::Slot> KeyBindings::slot_of(int vk) const {
  if (vk == ui::keys::kNone) return std::nullopt;
  for (const Direction d : kDirections) {
    for (int i = 0; i < kKeysEach; ++i) {
      if (keys_[index(d)][i] == vk) return Slot{d, i};
    }
  }
  return std::nullopt;
}

int KeyBindings::reported(int vk) const {
  if (const std::optional<Slot> slot = slot_of(vk)) return arrow_of(slot->direction);
  for (const Direction d : kDirections) {
    if (arrow_of(d) == vk) return ui::keys::kNone;
  }
  return vk;
}

void KeyBindings::bind(Slot slot, int vk) {
  if (const std::optional<Slot> was = slot_of(vk)) clear(*was);
  keys_[index(slot.direction)][slot.index] = vk;
}

}  // namespace frontend
