// The player's input as commands (keys, clicks, menu items, the pointer resting, the message box, the close control) and time.
#include <cstdint>
#include <ostream>
#include <string>

#include "commands/handlers.h"
#include "commands/limits.h"
#include "commands/words.h"
#include "values/value_text.h"

namespace commands::handlers {

std::string key(Call& call) {
  const auto code = values::parse_number<int>(call.args[0]);
  if (!code) return "not a key code: " + quoted(call.args[0]);
  const std::string_view count_text = call.args.size() > 1 ? call.args[1] : "1";
  const auto count = values::parse_number<std::int64_t>(count_text);
  if (!count || *count < 1 || *count > kMostPresses) return "not a count of presses: " + quoted(count_text);
  // As many key lines in a row: the presses stop where the game ends.
  ui::Platform& ui = call.game.ui;
  for (std::int64_t i = 0; i < *count && !ui.quit_requested(); ++i) ui.key_down(*code);
  return {};
}

std::string click(Call& call) {
  ui::Platform& ui = call.game.ui;
  if (call.args.size() == 2) {
    const auto x = values::parse_number<std::int32_t>(call.args[0]);
    const auto y = values::parse_number<std::int32_t>(call.args[1]);
    if (!x || !y) return "not a point: " + quoted(call.arguments);
    ui.click_at(*x, *y);
    return {};
  }
  ui::Screen* s = ui.active();
  if (!s) return "no screen is showing";
  const ui::Component* c = s->find(call.args[0]);
  if (!c) return "no component " + quoted(call.args[0]) + " on " + s->name();
  const std::int64_t x = std::int64_t{c->left} + c->width / 2;
  const std::int64_t y = std::int64_t{c->top} + c->height / 2;
  if (x < INT32_MIN || x > INT32_MAX || y < INT32_MIN || y > INT32_MAX) return {};  // off every screen
  // The click rule at its middle, as the window's pointer would hit it.
  if (ui::Component* hit = s->clickable_at(static_cast<std::int32_t>(x), static_cast<std::int32_t>(y))) ui.click(*hit);
  return {};
}

std::string menu(Call& call) {
  if (!call.game.ui.menu(call.args[0])) return "no menu item " + quoted(call.args[0]) + " on the showing screen";
  return {};
}

std::string hover(Call& call) {
  const auto x = values::parse_number<std::int32_t>(call.args[0]);
  const auto y = values::parse_number<std::int32_t>(call.args[1]);
  if (!x || !y) return "not a point";
  call.out << call.game.ui.hint_at(*x, *y) << '\n';
  return {};
}

std::string ok(Call& call) {
  ui::Platform& ui = call.game.ui;
  if (!ui.message_open()) return "no message box is open";
  ui.dismiss_message();
  return {};
}

std::string close(Call& call) {
  call.game.ui.close_window();
  return {};
}

std::string wait(Call& call) {
  const auto ms = values::parse_number<std::int64_t>(call.args[0]);
  if (!ms || *ms < 0 || *ms > kLargestTimeMs) return "not a time in milliseconds: " + quoted(call.args[0]);
  if (*ms > kLongestWaitMs) {
    return "wait takes at most " + std::to_string(kLongestWaitMs) + " ms (an hour) at once: " + quoted(call.args[0]);
  }
  call.wait(*ms);
  return {};
}

}  // namespace commands::handlers
