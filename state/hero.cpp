// The panel broadcast.
#include "state/hero.h"

namespace state {

void Hero::write_all(const std::vector<ui::Component*>& panels, const std::string& text) {
  for (ui::Component* p : panels) p->caption = text;
}

}  // namespace state
