// What every arena unit shares: its arena rules, bound to its screen when the screen is built.
#pragma once

#include <cstdint>
#include <initializer_list>
#include <span>
#include <string_view>
#include <utility>

#include "rules/arena.h"
#include "screens/form_base.h"

struct TArenaForm : TFormBase {
  using TFormBase::TFormBase;

  // The walk and the gate tests; an arena with more to do on a key adds it.
  virtual void FormKeyDown(int key);

  rules::Arena arena;

 protected:
  using Variables = std::initializer_list<std::pair<std::string_view, std::int32_t*>>;

  // Builds the screen with the arena's handlers, exposes its variables by
  // name, looks the arena's names up and routes its keys to FormKeyDown.
  void build_arena(const ui::ScreenSpec& form, std::span<const ui::Row> layout, const rules::ArenaDesign& design,
                   Variables variables);
};
