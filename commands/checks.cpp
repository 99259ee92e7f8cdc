// The closing checks, read from the table of the game's values.
#include "commands/checks.h"

#include <ostream>
#include <sstream>
#include <string>

#include "values/game_values.h"

namespace commands {
namespace {

void check(std::ostream& out, const std::string& query, const std::string& answer) {
  out << query << '\n';
  std::istringstream lines(answer + '\n');
  for (std::string line; std::getline(lines, line);) out << "#> " << line << '\n';
}

}  // namespace

void write_checks(Game& game, std::ostream& out) {
  const ui::Screen* showing = game.ui.active();
  check(out, "screen", values::find(game, "Showing")->text());
  values::for_each(game, [&](const values::Value& v) {
    const values::Property& p = v.property();
    if (!p.get || p.checked == 0) return;
    const values::Spot& at = v.spot();
    if (p.scope != values::Scope::Hero && at.screen != showing) return;
    if (p.scope == values::Scope::Component && (p.checked & values::kind_bit(at.component->kind)) == 0) return;
    check(out, "get " + v.path(), v.text());
  });
  if (game.ui.message_open()) check(out, "message", values::find(game, "Message")->text());
}

}  // namespace commands
