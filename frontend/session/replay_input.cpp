// Running a replay's next line for the loop, and telling how it went.
#include "frontend/session/replay_input.h"

namespace session {

void ReplayInput::run_next() {
  replay_.run_next();
  if (!told_ && !replay_.faults().empty()) {
    told_ = true;
    if (watch_.first_fault) watch_.first_fault(replay_.faults().front());
  }
  if (replay_.next_at() < 0 && watch_.ended) watch_.ended();
}

}  // namespace session
