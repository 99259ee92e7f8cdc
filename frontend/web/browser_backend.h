// The page's backend of the shared game loop: the browser's events, sleeping between them, and the canvas.
#pragma once

#include <deque>

#include "frontend/backend.h"
#include "frontend/web/page.h"
#include "frontend/web/page_sound.h"

namespace web {

class BrowserBackend final : public frontend::Backend {
 public:
  explicit BrowserBackend(Page& page);
  ~BrowserBackend() override;
  BrowserBackend(const BrowserBackend&) = delete;
  BrowserBackend& operator=(const BrowserBackend&) = delete;

  std::int64_t now_ms() override;
  std::optional<frontend::InputEvent> next_event() override;
  void sleep_until(std::int64_t until_ms) override;

  std::optional<frontend::Point> output_size() override;
  // Frames are drawn on the canvas as soon as they are built, at most one a display refresh (about 60 a second).
  int refresh_ms() const override { return 16; }
  // A canvas keeps what was drawn on it: only what changed is drawn again.
  bool keeps_pixels() const override { return true; }
  void present(const frontend::DrawList& frame, std::span<const frontend::Rect> changed) override;

  void set_title(std::string_view title) override { page_.set_title(title); }
  void set_hand_cursor(bool hand) override;
  // The whole page, as the browser grants it (frontend/web/script/fullscreen.js).
  void toggle_fullscreen() override;
  std::optional<bool> fullscreen() override;
  bool touch_screen() const override;
  frontend::SoundOutput* sound() override { return &sound_; }

  frontend::Point measure(std::string_view text, const frontend::Face& face, int size) override {
    return page_.measure(text, face, size);
  }

  // From the browser's event callbacks: queued, then taken by the loop.
  void push(const frontend::InputEvent& event);

 private:
  Page& page_;
  std::deque<frontend::InputEvent> events_;
  PageSound sound_;
};

}  // namespace web
