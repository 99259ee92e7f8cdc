// The loop and the browser's keyboard, pointer and unload events through emscripten's html5 callbacks.
#include "frontend/web/browser_loop.h"

#include <emscripten/emscripten.h>
#include <emscripten/html5.h>

#include <cmath>

#include "frontend/frame.h"
#include "frontend/wake.h"
#include "ui/keys.h"

extern "C" {
void web_sleep(int ms);
void web_wake();
}

namespace web {
namespace {

constexpr const char* kCanvas = "#canvas";

BrowserLoop* running = nullptr;  // for the page's own controls

// A pointer position in CSS pixels of the canvas, in the canvas's device pixels.
frontend::Point device_pixel(const EmscriptenMouseEvent& e) {
  double css_w = 0, css_h = 0;
  emscripten_get_element_css_size(kCanvas, &css_w, &css_h);
  int w = 0, h = 0;
  emscripten_get_canvas_element_size(kCanvas, &w, &h);
  const double sx = css_w > 0 ? w / css_w : 1.0, sy = css_h > 0 ? h / css_h : 1.0;
  return {static_cast<int>(std::floor(e.targetX * sx)), static_cast<int>(std::floor(e.targetY * sy))};
}

EM_BOOL on_mouse(int type, const EmscriptenMouseEvent* e, void* loop) {
  using T = frontend::InputEvent::Type;
  frontend::InputEvent event;
  switch (type) {
    case EMSCRIPTEN_EVENT_MOUSEDOWN: event.type = T::PointerDown; break;
    case EMSCRIPTEN_EVENT_MOUSEUP: event.type = T::PointerUp; break;
    case EMSCRIPTEN_EVENT_MOUSELEAVE: event.type = T::PointerLeave; break;
    default: event.type = T::PointerMove; break;
  }
  event.pixel = device_pixel(*e);
  event.primary = e->button == 0;
  static_cast<BrowserLoop*>(loop)->push(event);
  return type != EMSCRIPTEN_EVENT_MOUSEMOVE;
}

// Keys that would scroll the page or move the browser's focus.
bool page_key(int key) {
  using namespace ui::keys;
  return key == kBackspace || key == kTab || key == kEnter || key == kSpace || (key >= kPageUp && key <= kDown);
}

EM_BOOL on_key(int, const EmscriptenKeyboardEvent* e, void* loop) {
  // The browser's own shortcuts stay the browser's.
  if (e->ctrlKey || e->metaKey) return false;
  frontend::InputEvent event;
  event.type = frontend::InputEvent::Type::KeyDown;
  // The browser's key codes are the virtual-key codes the screens handle.
  event.key = static_cast<int>(e->keyCode);
  event.alt = e->altKey;
  static_cast<BrowserLoop*>(loop)->push(event);
  return page_key(event.key);
}

const char* on_unload(int, const void*, void* loop) {
  frontend::InputEvent event;
  event.type = frontend::InputEvent::Type::Close;
  static_cast<BrowserLoop*>(loop)->push(event);
  return nullptr;  // no question asked before the tab closes
}

}  // namespace

// The page's arrow pad (Module.pressKey): the same event as a keydown of that key.
extern "C" EMSCRIPTEN_KEEPALIVE void web_press_key(int code) {
  if (!running) return;
  frontend::InputEvent event;
  event.type = frontend::InputEvent::Type::KeyDown;
  event.key = code;
  running->push(event);
}

BrowserLoop::BrowserLoop(Page& page, ui::Platform& platform)
    : page_(page), platform_(platform), input_(platform, page), view_(page.output_width(), page.output_height()) {
  emscripten_set_mousedown_callback(kCanvas, this, true, on_mouse);
  emscripten_set_mouseup_callback(EMSCRIPTEN_EVENT_TARGET_WINDOW, this, true, on_mouse);
  emscripten_set_mousemove_callback(kCanvas, this, true, on_mouse);
  emscripten_set_mouseleave_callback(kCanvas, this, true, on_mouse);
  emscripten_set_keydown_callback(EMSCRIPTEN_EVENT_TARGET_WINDOW, this, true, on_key);
  emscripten_set_beforeunload_callback(this, on_unload);
  running = this;
}

BrowserLoop::~BrowserLoop() {
  running = nullptr;
  emscripten_html5_remove_all_event_listeners();
}

void BrowserLoop::push(const frontend::InputEvent& event) {
  events_.push_back(event);
  web_wake();
}

void BrowserLoop::run() {
  run_until([this] { return platform_.quit_requested(); });
}

void BrowserLoop::run_message_loop() {
  run_until([this] { return platform_.quit_requested() || !platform_.message_open(); });
}

void BrowserLoop::present() {
  const frontend::Viewport resized(page_.output_width(), page_.output_height());
  if (resized.output_width() != view_.output_width() || resized.output_height() != view_.output_height()) {
    view_ = resized;
  }
  input_.refresh(platform_.clock().now_ms(), view_);
  const ui::Screen* screen = platform_.active();
  page_.set_title(screen ? screen->caption() : "orbovarn");
  page_.present(frontend::build_frame(platform_, input_.overlay(), view_, page_), false);
}

void BrowserLoop::run_until(const std::function<bool()>& done) {
  // Events come in only while the loop sleeps, so none waits during the ticks.
  const auto input_waiting = [this] { return !events_.empty(); };
  while (!done()) {
    while (!done() && !events_.empty()) {
      const frontend::InputEvent event = events_.front();
      events_.pop_front();
      input_.handle(event, view_);  // fullscreen is the browser's own (F11)
      if (event.type == frontend::InputEvent::Type::Close) platform_.close_window();
    }
    if (done()) break;
    platform_.timers().deliver_due(input_waiting);
    if (done()) break;
    present();
    if (events_.empty()) web_sleep(frontend::wake_in_ms(platform_, input_));
  }
}

}  // namespace web
