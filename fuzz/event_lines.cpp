// Each kind of event as its simulator command.
#include "fuzz/event_lines.h"

#include <vector>

#include "ui/keys.h"

namespace fuzz {

std::string simulator_line(const Event& e, const ui::Platform& ui) {
  const ui::Screen* s = ui.active();
  const auto n = [](std::int32_t v) { return std::to_string(v); };
  switch (e.kind) {
    case EventKind::Key: return "key " + n(e.a);
    case EventKind::Walk: return "key " + n(ui::keys::kLeft + e.a) + " " + n(e.b);
    case EventKind::ClickPoint: return "click " + n(e.a) + " " + n(e.b);
    case EventKind::ClickComponent:
      if (!s || s->components().empty()) return {};
      return "click " + s->components()[static_cast<std::size_t>(e.a) % s->components().size()]->name;
    case EventKind::Menu: {
      if (!s) return {};
      const std::vector<ui::Component*> items = s->menu_items();
      if (items.empty()) return {};
      return "menu " + items[static_cast<std::size_t>(e.a) % items.size()]->name;
    }
    case EventKind::Hover: return "hover " + n(e.a) + " " + n(e.b);
    case EventKind::WaitShort:
    case EventKind::WaitLong: return "wait " + n(e.a);
    case EventKind::Dismiss: return ui.message_open() ? "ok" : std::string{};
    case EventKind::CloseWindow: return "close";
  }
  return {};
}

}  // namespace fuzz
