// What every screen unit has: the world it plays in, the screens it reaches, its own screen, and the binding of its handlers.
#pragma once

#include <cstddef>

#include "rules/world.h"
#include "ui/binding.h"
#include "ui/layout.h"
#include "ui/screen.h"

struct Places;

struct TFormBase {
  TFormBase(rules::World& world, const Places& places) : world(world), places(places) {}
  virtual ~TFormBase() = default;
  TFormBase(const TFormBase&) = delete;
  TFormBase& operator=(const TFormBase&) = delete;

  // Builds the screen from its layout and runs its create handler, if any.
  virtual void create() = 0;

  // The platform and the hero (world.ui, world.hero), and the arenas the rules reach.
  rules::World& world;
  // The other screens this one opens (screens/places.h).
  const Places& places;
  ui::Screen* screen = nullptr;

 protected:
  // Builds this unit's screen from a layout wired to its handlers at compile
  // time (ui::wire): each component gets the handler of its row.
  template <class Form, std::size_t Rows>
  void build(const ui::Wiring<Form, Rows>& wiring) {
    create_screen(wiring.screen, wiring.rows);
    for (std::size_t i = 0; i < Rows; ++i) {
      if (const ui::Binding<Form>& b = wiring.of_row[i]; b.bound()) {
        screen->components()[i]->on_event = [this, b] { b(static_cast<Form&>(*this)); };
      }
    }
  }

 private:
  void create_screen(const ui::ScreenDesign& design, std::span<const ui::Row> rows);
};
