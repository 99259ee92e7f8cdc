// The headless simulator: the game's own screens on a virtual clock, driven by text commands.
#pragma once

#include <iosfwd>
#include <string>
#include <string_view>

#include "screens/game.h"
#include "ui/clock.h"
#include "ui/platform.h"

namespace sim {

class Simulator final : public ui::ModalHost {
 public:
  Simulator(std::istream& in, std::ostream& out, std::ostream& err);

  // Reads and runs commands until the input ends, the window is closed or
  // the game ends. Returns the exit status: 1 if any command failed.
  int run();

  // The message box's nested loop: commands go on being read until `ok`.
  void run_message_loop() override;

  Game& game() { return game_; }

 private:
  // Reads and runs one line; false at the end of the input.
  bool step();
  void execute(std::string_view line);
  void fail(const std::string& reason);

  void get(std::string_view path);
  void set(std::string_view path, std::string_view value);
  void click(std::string_view args);

  std::istream& in_;
  std::ostream& out_;
  std::ostream& err_;
  ui::VirtualClock clock_;
  ui::Platform platform_;
  Game game_;
  bool failed_ = false;
};

}  // namespace sim
