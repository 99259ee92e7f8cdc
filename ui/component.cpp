// Enabling components; a timer's rhythm starts when it is switched on.
#include "ui/component.h"

#include "ui/timers.h"

namespace ui {

void Component::set_enabled(bool on) {
  if (on == enabled_) return;
  enabled_ = on;
  if (on && kind == Kind::Timer && timers_) timers_->started(*this);
}

}  // namespace ui
