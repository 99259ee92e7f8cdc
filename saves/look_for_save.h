// At start: the save to offer, if there is one that reads back; a bad one set aside, and one line about it.
#pragma once

#include <functional>
#include <optional>
#include <string>

#include "saves/save_format.h"
#include "saves/store.h"

namespace saves {

// How a bad save went, for the page's sentence.
enum class Setback : std::uint8_t {
  None,
  SetAside,        // a bad save was set aside, and the backup is offered in its place
  SetAsideNoneLeft,  // a bad save was set aside, and nothing is left to offer
  Stuck,           // a bad save could not even be set aside: nothing is written over it
};

struct Looked {
  // The game to offer: checked to read back whole into a fresh game.
  std::optional<Contents> game;
  Setback setback = Setback::None;
  // False when a bad save could not be moved out of the way: saving would
  // write over it, so nothing is saved in this run.
  bool may_write = true;
};

// Reads the save; a bad one (unreadable, flawed, or one this game cannot
// read back) is set aside under a new name, and the backup is tried in its
// place. Each bad file costs one line to `tell`, saying which, why, where it
// is kept and what happens instead.
Looked look_for_save(Store& store, const std::function<void(const std::string& line)>& tell);

}  // namespace saves
