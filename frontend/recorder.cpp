// Writing a record line by line, each flushed, so a game that ends badly still leaves what was played.
#include "frontend/recorder.h"

#include <algorithm>
#include <ostream>
#include <sstream>
#include <utility>

namespace frontend {

Recorder::Recorder(std::ostream& out, Checks checks, bool check_every_input)
    : out_(out), checks_(std::move(checks)), check_every_input_(check_every_input) {
  out_ << "# orbovarn: a game as it was played. Replay it with  orbovarn-sim < FILE  (every \"#> \" line must\n"
          "# come out the same) or watch it with  orbovarn --replay FILE\n";
  out_.flush();
}

void Recorder::write_waits(std::ostream& out, std::int64_t from, std::int64_t to) {
  // The simulator takes at most an hour in one wait.
  while (to > from) {
    const std::int64_t step = std::min(to - from, kLongestWaitMs);
    out << "wait " << step << '\n';
    from += step;
  }
}

void Recorder::wait_until(std::int64_t game_ms) {
  write_waits(out_, written_ms_, game_ms);
  written_ms_ = std::max(written_ms_, game_ms);
}

void Recorder::flush_held() {
  if (held_line_.empty()) return;
  out_ << held_line_;
  held_line_.clear();
  held_checks_.clear();
}

void Recorder::input(std::int64_t game_ms, const Action& action) {
  if (finished_) return;
  flush_held();
  std::ostringstream line;
  switch (action.kind) {
    case Action::Kind::Key:
      line << "key " << action.key << '\n';
      break;
    case Action::Kind::Click:
      line << "click " << action.client.x << ' ' << action.client.y << '\n';
      break;
    case Action::Kind::Menu:
      line << "menu " << action.component->name << '\n';
      break;
    case Action::Kind::Ok:
      line << "ok\n";
      break;
    case Action::Kind::Close:
      line << "close\n";
      break;
    case Action::Kind::Guide:  // the frontend's own: nothing reached the game
    case Action::Kind::None:
      return;
  }
  wait_until(game_ms);
  if (check_every_input_) checks_(out_);
  if (action.kind == Action::Kind::Ok || action.kind == Action::Kind::Close) {
    std::ostringstream checks;
    checks_(checks);
    held_checks_ = checks.str();
    held_line_ = line.str();
  } else {
    out_ << line.str();
  }
  out_.flush();
}

void Recorder::hint(std::int64_t game_ms, Point client, const std::string& text) {
  if (finished_) return;
  flush_held();
  wait_until(game_ms);
  out_ << "hover " << client.x << ' ' << client.y << "\n#> " << text << '\n';
  out_.flush();
}

void Recorder::stalled(std::int64_t, std::int64_t lost_ms) {
  if (finished_) return;
  flush_held();
  out_ << "# here the game stood still for " << lost_ms
       << " ms of real time (the program was held up); that time was not played\n";
  out_.flush();
}

std::string Recorder::ending_at(std::int64_t game_ms) const {
  std::ostringstream end;
  end << "# how the game was left\n";
  if (!held_line_.empty()) {
    end << held_checks_ << held_line_;
  } else {
    write_waits(end, written_ms_, game_ms);
    checks_(end);
  }
  return end.str();
}

void Recorder::finish() {
  if (finished_) return;
  finished_ = true;
  out_ << ending_at(written_ms_);
  out_.flush();
}

}  // namespace frontend
