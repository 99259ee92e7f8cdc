// Decimal text and the panel broadcast.
#include "state/hero.h"

namespace state {

std::string decimal(std::int32_t value) { return std::to_string(value); }

void Hero::write_all(const std::vector<ui::Component*>& panels, const std::string& text) {
  for (ui::Component* p : panels) p->caption = text;
}

}  // namespace state
