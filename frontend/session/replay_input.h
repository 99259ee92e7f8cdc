// A replay as the loop's scripted input: the record's lines as the game's time reaches them, and who hears how it goes.
#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "commands/replay.h"
#include "frontend/game_loop.h"

namespace session {

class ReplayInput final : public frontend::ScriptedInput {
 public:
  // Told of the first line that failed or answered otherwise as it comes,
  // and of the record's last line once it has run; either may be empty.
  struct Watch {
    std::function<void(const std::string& fault)> first_fault;
    std::function<void()> ended;
  };

  explicit ReplayInput(commands::Replay& replay) : replay_(replay) {}
  void watch(Watch watch) { watch_ = std::move(watch); }

  std::int64_t next_at() const override { return replay_.next_at(); }
  void run_next() override;

 private:
  commands::Replay& replay_;
  Watch watch_;
  bool told_ = false;
};

}  // namespace session
