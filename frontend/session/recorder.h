// A recording of play: everything the loop lets reach the game, written as a record the simulator replays.
#pragma once

#include <cstdint>
#include <iosfwd>
#include <string>

#include "commands/record.h"
#include "frontend/game_loop.h"
#include "screens/game.h"

namespace session {

// Each action the loop applies, each hint that appears and each stall, as
// the lines of a record (commands::RecordWriter): `key`, `click X Y`,
// `menu`, `ok`, `close`, `hover X Y` with its hint, each after a `wait` for
// the game time since the one before.
class Recorder final : public frontend::InputLog {
 public:
  Recorder(std::ostream& out, Game& game, bool check_every_input = false) : writer_(out, game, check_every_input) {}

  void input(std::int64_t game_ms, const frontend::Action& action) override;
  void box_opened(std::int64_t game_ms) override { writer_.box_opened(game_ms); }
  void hint(std::int64_t game_ms, frontend::Point client, const std::string& text) override;
  void stalled(std::int64_t game_ms, std::int64_t lost_ms) override;

  commands::RecordWriter& writer() { return writer_; }
  const commands::RecordWriter& writer() const { return writer_; }

 private:
  commands::RecordWriter writer_;
};

}  // namespace session
