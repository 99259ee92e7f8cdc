// Enabling components; a timer's rhythm starts when it is switched on.
#include "ui/component.h"

#include "ui/timers.h"

namespace ui {

void Component::set_enabled(bool on) {
  if (on == enabled_) return;
  enabled_ = on;
  if (kind == Kind::Timer && timers_) {
    if (on) {
      timers_->started(*this);
    } else {
      timers_->stopped(*this);
    }
  }
}

}  // namespace ui
