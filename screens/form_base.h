// What every screen unit has: the game it belongs to and its screen.
#pragma once

#include <span>

#include "ui/layout.h"
#include "ui/screen.h"

struct Game;

struct TFormBase {
  explicit TFormBase(Game& game) : g(game) {}
  virtual ~TFormBase() = default;
  TFormBase(const TFormBase&) = delete;
  TFormBase& operator=(const TFormBase&) = delete;

  // Builds the screen from its layout and runs its create handler, if any.
  virtual void create() = 0;

  Game& g;
  ui::Screen* screen = nullptr;

 protected:
  // Builds this unit's screen; its handlers are bound by name.
  void build(const ui::ScreenSpec& spec, std::span<const ui::Row> rows, const ui::Handlers& handlers);
};
