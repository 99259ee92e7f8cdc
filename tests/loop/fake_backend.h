// A scripted backend for the game loop: events that come in at given real times, a clock that jumps to them, presents kept.
#pragma once

#include <algorithm>
#include <cstdint>
#include <deque>
#include <optional>
#include <string>
#include <vector>

#include "frontend/backend.h"

namespace loop_test {

class FakeBackend final : public frontend::Backend {
 public:
  struct Timed {
    std::int64_t at;
    frontend::InputEvent event;
  };

  // Real time starts here, well away from the game's 0.
  std::int64_t now = 10'000;
  std::deque<Timed> coming;  // in time order
  // A sleep that begins at or after `stall_after` comes back `stall_ms` late, once.
  std::int64_t stall_after = -1, stall_ms = 0;
  bool pixels_kept = false;
  frontend::Point size{1024, 744};

  std::vector<std::int64_t> sleeps;  // the times each sleep was asked to last until (-1: no limit)
  struct Presented {
    std::int64_t at;
    frontend::DrawList frame;
    std::vector<frontend::Rect> changed;
  };
  std::vector<Presented> presents;
  std::string title;
  bool hand = false;
  frontend::SoundOutput* speakers = nullptr;
  // Whether the output fills the screen; none for a backend that cannot switch.
  std::optional<bool> full;

  // Events `ms` after the start; those at one time come in the order given.
  void at(std::int64_t ms, frontend::InputEvent event) {
    const Timed timed{10'000 + ms, event};
    coming.insert(std::upper_bound(coming.begin(), coming.end(), timed,
                                   [](const Timed& a, const Timed& b) { return a.at < b.at; }),
                  timed);
  }
  // A key pressed and let go at once.
  void key_at(std::int64_t ms, int vk) { hold(ms, vk, 0); }
  // A key held down from `ms` for `for_ms`.
  void hold(std::int64_t ms, int vk, std::int64_t for_ms) {
    at(ms, {.type = frontend::InputEvent::Type::KeyDown, .key = vk});
    at(ms + for_ms, {.type = frontend::InputEvent::Type::KeyUp, .key = vk});
  }
  // The system's own repeat of a key held down.
  void repeat_at(std::int64_t ms, int vk) {
    at(ms, {.type = frontend::InputEvent::Type::KeyDown, .key = vk, .repeat = true});
  }
  void click_at(std::int64_t ms, frontend::Point pixel) {
    at(ms, {.type = frontend::InputEvent::Type::PointerDown, .pixel = pixel});
    at(ms, {.type = frontend::InputEvent::Type::PointerUp, .pixel = pixel});
  }
  void close_at(std::int64_t ms) { at(ms, {.type = frontend::InputEvent::Type::Close}); }

  std::int64_t now_ms() override { return now; }
  std::optional<frontend::InputEvent> next_event() override {
    if (coming.empty() || coming.front().at > now) return std::nullopt;
    const frontend::InputEvent e = coming.front().event;
    coming.pop_front();
    return e;
  }
  void sleep_until(std::int64_t until) override {
    sleeps.push_back(until);
    std::int64_t wake = until;
    if (!coming.empty() && (wake < 0 || coming.front().at < wake)) wake = coming.front().at;
    // Nothing will ever come: the session ends, as a closed window would.
    if (wake < 0) {
      coming.push_back({now, {.type = frontend::InputEvent::Type::Close}});
      return;
    }
    if (stall_after >= 0 && now >= 10'000 + stall_after) {
      wake += stall_ms;
      stall_after = -1;
    }
    now = std::max(now, wake);
  }
  std::optional<frontend::Point> output_size() override { return size; }
  int refresh_ms() const override { return 16; }
  bool keeps_pixels() const override { return pixels_kept; }
  void present(const frontend::DrawList& frame, std::span<const frontend::Rect> changed) override {
    presents.push_back({now, frame, {changed.begin(), changed.end()}});
  }
  void set_title(std::string_view t) override { title = t; }
  void set_hand_cursor(bool h) override { hand = h; }
  void toggle_fullscreen() override {
    if (full) full = !*full;
  }
  std::optional<bool> fullscreen() override { return full; }
  frontend::SoundOutput* sound() override { return speakers; }
  // Texts are 8 pixels a byte wide.
  frontend::Point measure(std::string_view text, const frontend::Face&, int size_px) override {
    return {8 * static_cast<int>(text.size()), size_px};
  }
};

}  // namespace loop_test
