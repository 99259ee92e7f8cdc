// Turns a simulator script into fuzzer input bytes, playing it alongside to find what each name means.
#include <cstdint>
#include <deque>
#include <iostream>
#include <string>
#include <string_view>
#include <vector>

#include "commands/limits.h"
#include "commands/words.h"
#include "fuzz/event_play.h"
#include "values/value_text.h"

namespace {

bool number(std::string_view text, std::int64_t& out) {
  const auto n = values::parse_number<std::int64_t>(text);
  if (n) out = *n;
  return n.has_value();
}

bool fits16(std::int64_t v) { return v >= INT16_MIN && v <= INT16_MAX; }

// The events one script line stands for, given the screen showing now.
// Lines that only read the game (get, screen, message, ...) and `set`, which
// no player can do, stand for none.
void translate(std::string_view line, ui::Platform& ui, std::deque<fuzz::Event>& out) {
  using fuzz::EventKind;
  if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
  const auto w = commands::split_words(line);
  if (w.empty() || w[0].front() == '#') return;
  std::int64_t a = 0, b = 0;
  ui::Screen* s = ui.active();
  if (w[0] == "key" && (w.size() == 2 || w.size() == 3) && number(w[1], a) && a >= 0 && a <= 255) {
    std::int64_t count = 1;
    if (w.size() == 3 && (!number(w[2], count) || count < 0 || count > 100000)) return;
    // Arrows held down become walks of up to 64 presses; other keys stay single presses.
    const bool arrow = a >= 37 && a <= 40;
    while (count > 0) {
      const std::int64_t n = arrow ? (count < 64 ? count : 64) : 1;
      if (arrow) {
        out.push_back({EventKind::Walk, static_cast<std::int32_t>(a - 37), static_cast<std::int32_t>(n)});
      } else {
        out.push_back({EventKind::Key, static_cast<std::int32_t>(a), 0});
      }
      count -= n;
    }
  } else if ((w[0] == "click" || w[0] == "hover") && w.size() == 3 && number(w[1], a) && number(w[2], b) &&
             fits16(a) && fits16(b)) {
    out.push_back({w[0] == "click" ? EventKind::ClickPoint : EventKind::Hover, static_cast<std::int32_t>(a),
                   static_cast<std::int32_t>(b)});
  } else if (w[0] == "click" && w.size() == 2 && s) {
    const auto& all = s->components();
    for (std::size_t i = 0; i < all.size() && i < 256; ++i) {
      if (all[i]->name == w[1]) out.push_back({EventKind::ClickComponent, static_cast<std::int32_t>(i), 0});
    }
  } else if (w[0] == "menu" && w.size() == 2 && s) {
    const auto items = s->menu_items();
    for (std::size_t i = 0; i < items.size(); ++i) {
      if (items[i]->name == w[1]) out.push_back({EventKind::Menu, static_cast<std::int32_t>(i), 0});
    }
  } else if (w[0] == "wait" && w.size() == 2 && number(w[1], a) && a >= 0 && a <= commands::kLongestWaitMs) {
    // Every wait up to fuzz::kLongestWaitMs is one event; a longer one is several.
    while (a > 0) {
      if (a % 10 == 0 && a <= 2550) {
        out.push_back({EventKind::WaitShort, static_cast<std::int32_t>(a), 0});
        break;
      }
      const std::int64_t part = a < fuzz::kLongestWaitMs ? a : fuzz::kLongestWaitMs;
      out.push_back({EventKind::WaitLong, static_cast<std::int32_t>(part), 0});
      a -= part;
    }
  } else if (w[0] == "ok") {
    out.push_back({EventKind::Dismiss, 0, 0});
  } else if (w[0] == "close") {
    out.push_back({EventKind::CloseWindow, 0, 0});
  }
}

}  // namespace

// orbovarn-corpus-encoder < script.sim > input.bin
// Plays the script's player actions and writes them as fuzzer bytes; says on
// standard error what the played input reached, or the rule it broke.
int main() {
  std::vector<std::uint8_t> bytes;
  std::deque<fuzz::Event> pending;
  fuzz::EventPlay* play_ptr = nullptr;
  fuzz::EventPlay play([&]() -> std::optional<fuzz::Event> {
    std::string line;
    while (pending.empty() && std::getline(std::cin, line)) translate(line, play_ptr->platform(), pending);
    if (pending.empty()) return std::nullopt;
    const fuzz::Event e = pending.front();
    pending.pop_front();
    fuzz::append(bytes, e);
    return e;
  });
  play_ptr = &play;
  const std::string broken = play.play();
  std::cout.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
  if (!broken.empty()) {
    std::cerr << "orbovarn-corpus-encoder: broken rule: " << broken << '\n';
    return 1;
  }
  std::cerr << play.reached().events << " events, " << play.history().shown.size() << " screens"
            << (play.reached().victory ? ", won" : "") << '\n';
  return 0;
}
