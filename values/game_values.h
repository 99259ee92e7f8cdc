// Every value the game holds, listed once: found by path and read or written as text by the simulator, a record's checks, the fuzzer and a saved game.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "screens/game.h"
#include "ui/component.h"

namespace values {

enum class Type : std::uint8_t {
  Number,   // 32-bit, decimal
  Flag,     // true or false
  Text,
  Picture,  // a picture's name, or "none"
  Names,    // components' names, one space apart
  Time,     // milliseconds, 64-bit
};

// What holds a value: the game itself (its clock, the showing screen, the
// message box), the hero, a screen, one of a screen's own variables, or a
// component (a timer is one).
enum class Scope : std::uint8_t { Game, Hero, Screen, Variable, Component };

// A set of scopes.
using Scopes = std::uint8_t;
constexpr Scopes scope_bit(Scope s) { return static_cast<Scopes>(1u << static_cast<unsigned>(s)); }
inline constexpr Scopes kEveryScope = 0x1f;

// A set of component kinds.
using Kinds = std::uint16_t;
constexpr Kinds kind_bit(ui::Kind k) { return static_cast<Kinds>(1u << static_cast<unsigned>(k)); }
inline constexpr Kinds kEveryKind = 0x1ff;

// Where one value lies: what a property's accessors are given.
struct Spot {
  Game* game = nullptr;
  ui::Screen* screen = nullptr;        // a screen's, a variable's or a component's
  ui::Component* component = nullptr;  // a component's
  std::int32_t* number = nullptr;      // a hero's or a screen's variable
  std::string_view name;               // that variable's name
};

// Why a text could not be written.
enum class Fault : std::uint8_t {
  None,
  NotNumber,   // not a 32-bit number
  NotFlag,     // not true or false
  NotTime,     // not a time the value can take
  NotPicture,  // no picture of the game
  NotScreen,   // no screen of the game
  NotNames,    // not the screen's pictures and labels, each once
  Refused,     // nothing may write it, or not now (a timer that is off has no next tick)
};

// One kind of value, and what may read and change it.
struct Property {
  // Its name in a path; the variables go by their own names.
  std::string_view name;
  Scope scope;
  Type type;
  // The components that have it (Scope::Component only).
  Kinds kinds;
  // The simulator's `get` reads it, and `set` changes it.
  bool get, set;
  // A saved game holds it. A value nothing can change (a screen's caption,
  // the size of its client area) is the same in every game and is left out.
  bool saved;
  // A record's closing checks read it: the hero's variables, those of the
  // showing screen, and on its components of these kinds.
  Kinds checked;
  std::string (*read)(const Spot& spot);
  // Writes it from text; nullptr where only the game itself changes it.
  Fault (*write)(const Spot& spot, std::string_view text);
};

// Every property, in the order a saved game restores them within what holds
// them: a timer's enabled state before its next tick.
std::span<const Property> all_properties();

class Value {
 public:
  Value(const Property& property, const Spot& spot) : property_(&property), spot_(spot) {}

  const Property& property() const { return *property_; }
  const Spot& spot() const { return spot_; }
  // The component (if any) has this property: a timer has no place, no
  // visibility and no text; only pictures have a picture and a hint.
  bool applies() const;
  // "Clock", "Gold", "Form5.EnemyHp1", "Form5.Visible", "Form5.Image3.Left".
  std::string path() const;
  // As the simulator's `get` prints it.
  std::string text() const { return property_->read(spot_); }
  // Writes it from text as `text()` gives it; no handler runs and no panel
  // is written.
  Fault write(std::string_view text) const;

 private:
  const Property* property_;
  Spot spot_;
};

// The value a path names: a value of the game's own, a hero's variable, a
// screen's variable, a screen's property or a component's, tried in this
// order; none for a path that names nothing, or, unless `any_kind`, a
// property the component lacks.
std::optional<Value> find(Game& game, std::string_view path, bool any_kind = false);

// A hero's or a screen's variable ("Gold", "Form5.EnemyHp1"), or nullptr.
std::int32_t* variable(Game& game, std::string_view path);

// Every value of the game in `scopes`, each once, in the order a saved game
// restores them: the game's own, the hero's, then screen by screen in
// creation order the screen's, its variables and its components' in creation
// order.
void for_each(Game& game, const std::function<void(const Value&)>& visit, Scopes scopes = kEveryScope);

}  // namespace values
