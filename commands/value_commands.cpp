// Reading and changing the game's values as commands: get, set, and the showing screen, a drawing order, the message box.
#include <optional>
#include <ostream>
#include <string>

#include "commands/handlers.h"
#include "commands/words.h"
#include "values/game_values.h"
#include "values/value_text.h"

namespace commands::handlers {
namespace {

// A value of the game's own, as the command named for it prints it.
std::string game_value(Call& call, std::string_view name) { return values::find(call.game, name)->text(); }

}  // namespace

std::string get(Call& call) {
  const std::string_view path = call.args[0];
  const std::optional<values::Value> v = values::find(call.game, path);
  if (!v || !v->property().get) return "unknown path " + quoted(path);
  call.out << v->text() << '\n';
  return {};
}

std::string set(Call& call) {
  const std::string_view path = call.args[0], text = call.args[1];
  const std::optional<values::Value> v = values::find(call.game, path, /*any_kind=*/true);
  const std::string refused = "cannot set " + quoted(path);
  if (!v || !v->property().set) return refused;
  // A flag is read before the component is asked whether it has one: a
  // timer's Visible answers a bad flag as any component's does.
  if (v->property().type == values::Type::Flag && !values::parse_flag(text)) return "not true or false: " + quoted(text);
  if (!v->applies()) return refused;
  switch (v->write(text)) {
    case values::Fault::None: return {};
    case values::Fault::NotNumber: return "not a 32-bit number: " + quoted(text);
    case values::Fault::NotFlag: return "not true or false: " + quoted(text);
    default: return refused;
  }
}

std::string screen(Call& call) {
  call.out << game_value(call, "Showing") << '\n';
  return {};
}

std::string order(Call& call) {
  const std::string_view name = call.args[0];
  if (!call.game.ui.find_screen(name)) return "no screen " + quoted(name);
  call.out << values::find(call.game, std::string(name) + ".Order")->text() << '\n';
  return {};
}

std::string message(Call& call) {
  call.out << game_value(call, "Message") << '\n';
  return {};
}

}  // namespace commands::handlers
