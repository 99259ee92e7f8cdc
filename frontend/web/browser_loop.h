// The game's loop in the page: browser events first, ticks when none waits, a frame when the picture changed, sleeping in between.
#pragma once

#include <deque>
#include <functional>

#include "frontend/input.h"
#include "frontend/viewport.h"
#include "frontend/web/page.h"
#include "ui/platform.h"

namespace web {

class BrowserLoop final : public ui::ModalHost {
 public:
  BrowserLoop(Page& page, ui::Platform& platform);
  ~BrowserLoop() override;
  BrowserLoop(const BrowserLoop&) = delete;
  BrowserLoop& operator=(const BrowserLoop&) = delete;

  // Plays until the game ends or the tab closes.
  void run();
  // The message box's nested loop: the same loop until the box is dismissed.
  void run_message_loop() override;

  // From the browser's event callbacks: queued, then handled by the loop.
  void push(const frontend::InputEvent& event);

 private:
  void run_until(const std::function<bool()>& done);
  void present();

  Page& page_;
  ui::Platform& platform_;
  frontend::InputRouter input_;
  frontend::Viewport view_;
  std::deque<frontend::InputEvent> events_;
};

}  // namespace web
