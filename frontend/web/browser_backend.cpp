// The browser's keyboard, focus, pointer, visibility and unload events through emscripten's html5 callbacks, and the loop's sleep.
#include "frontend/web/browser_backend.h"

#include <emscripten.h>
#include <emscripten/html5.h>

#include <algorithm>
#include <cmath>

#include "ui/keys.h"

extern "C" {
void web_sleep(int ms);
void web_wake();
void web_set_cursor(int hand);
int web_fullscreen();
void web_toggle_fullscreen();
}

namespace web {
namespace {

constexpr const char* kCanvas = "#canvas";

// The one backend the page runs, for the callbacks that take no user data.
BrowserBackend* running = nullptr;

// A pointer position in CSS pixels of the canvas, in the canvas's device pixels.
frontend::Point device_pixel(const EmscriptenMouseEvent& e) {
  double css_w = 0, css_h = 0;
  emscripten_get_element_css_size(kCanvas, &css_w, &css_h);
  int w = 0, h = 0;
  emscripten_get_canvas_element_size(kCanvas, &w, &h);
  const double sx = css_w > 0 ? w / css_w : 1.0, sy = css_h > 0 ? h / css_h : 1.0;
  return {static_cast<int>(std::floor(e.targetX * sx)), static_cast<int>(std::floor(e.targetY * sy))};
}

EM_BOOL on_mouse(int type, const EmscriptenMouseEvent* e, void* backend) {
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
  static_cast<BrowserBackend*>(backend)->push(event);
  return type != EMSCRIPTEN_EVENT_MOUSEMOVE;
}

// Keys that would scroll the page or move the browser's focus.
bool page_key(unsigned long code) {
  namespace k = ui::keys;
  return code == k::kBackspace || code == k::kTab || code == k::kEnter || code == k::kSpace ||
         (code >= k::kPageUp && code <= k::kDown);
}

EM_BOOL on_key(int type, const EmscriptenKeyboardEvent* e, void* backend) {
  const bool down = type == EMSCRIPTEN_EVENT_KEYDOWN;
  // The browser's own shortcuts stay the browser's; a key let go always
  // reaches the game, which may be holding it.
  if (down && (e->ctrlKey || e->metaKey)) return false;
  frontend::InputEvent event;
  event.type = down ? frontend::InputEvent::Type::KeyDown : frontend::InputEvent::Type::KeyUp;
  // The browser's key codes are the virtual-key codes the screens handle.
  event.key = static_cast<int>(e->keyCode);
  event.alt = e->altKey;
  event.repeat = e->repeat;
  static_cast<BrowserBackend*>(backend)->push(event);
  return page_key(e->keyCode);
}

// The keyboard went to another window or program: no key up will come for a
// key held now.
EM_BOOL on_blur(int, const EmscriptenFocusEvent*, void* backend) {
  static_cast<BrowserBackend*>(backend)->push({.type = frontend::InputEvent::Type::KeysLost});
  return false;
}

// A hidden tab is a player away: the game pauses until it shows again.
EM_BOOL on_visibility(int, const EmscriptenVisibilityChangeEvent* e, void* backend) {
  frontend::InputEvent event;
  event.type = e->hidden ? frontend::InputEvent::Type::Away : frontend::InputEvent::Type::Back;
  static_cast<BrowserBackend*>(backend)->push(event);
  return false;
}

const char* on_unload(int, const void*, void* backend) {
  frontend::InputEvent event;
  event.type = frontend::InputEvent::Type::Close;
  static_cast<BrowserBackend*>(backend)->push(event);
  return nullptr;
}

}  // namespace

BrowserBackend::BrowserBackend(Page& page) : page_(page) {
  running = this;
  emscripten_set_mousedown_callback(kCanvas, this, true, on_mouse);
  emscripten_set_mouseup_callback(EMSCRIPTEN_EVENT_TARGET_WINDOW, this, true, on_mouse);
  emscripten_set_mousemove_callback(kCanvas, this, true, on_mouse);
  emscripten_set_mouseleave_callback(kCanvas, this, true, on_mouse);
  emscripten_set_keydown_callback(EMSCRIPTEN_EVENT_TARGET_WINDOW, this, true, on_key);
  emscripten_set_keyup_callback(EMSCRIPTEN_EVENT_TARGET_WINDOW, this, true, on_key);
  emscripten_set_blur_callback(EMSCRIPTEN_EVENT_TARGET_WINDOW, this, true, on_blur);
  emscripten_set_visibilitychange_callback(this, true, on_visibility);
  emscripten_set_beforeunload_callback(this, on_unload);
  // A page opened in a background tab starts paused.
  EmscriptenVisibilityChangeEvent visibility{};
  if (emscripten_get_visibility_status(&visibility) == EMSCRIPTEN_RESULT_SUCCESS && visibility.hidden) {
    push({.type = frontend::InputEvent::Type::Away});
  }
}

BrowserBackend::~BrowserBackend() {
  emscripten_html5_remove_all_event_listeners();
  running = nullptr;
}

std::int64_t BrowserBackend::now_ms() { return static_cast<std::int64_t>(emscripten_get_now()); }

void BrowserBackend::push(const frontend::InputEvent& event) {
  events_.push_back(event);
  web_wake();
}

std::optional<frontend::InputEvent> BrowserBackend::next_event() {
  if (events_.empty()) return std::nullopt;
  const frontend::InputEvent event = events_.front();
  events_.pop_front();
  return event;
}

void BrowserBackend::sleep_until(std::int64_t until_ms) {
  // Events come in only while the loop sleeps: one already queued is taken first.
  if (!events_.empty()) return;
  if (until_ms < 0) {
    web_sleep(-1);
    return;
  }
  web_sleep(static_cast<int>(std::clamp<std::int64_t>(until_ms - now_ms(), 1, INT32_MAX)));
}

std::optional<frontend::Point> BrowserBackend::output_size() {
  return frontend::Point{page_.output_width(), page_.output_height()};
}

void BrowserBackend::present(const frontend::DrawList& frame, std::span<const frontend::Rect> changed) {
  page_.present(frame, changed);
}

void BrowserBackend::set_hand_cursor(bool hand) { web_set_cursor(hand ? 1 : 0); }

void BrowserBackend::toggle_fullscreen() { web_toggle_fullscreen(); }

std::optional<bool> BrowserBackend::fullscreen() {
  const int full = web_fullscreen();
  if (full < 0) return std::nullopt;
  return full == 1;
}

}  // namespace web

// The on-screen arrow pad's buttons: the same events as a key of the
// keyboard, held while the finger stays (the loop repeats it).
extern "C" EMSCRIPTEN_KEEPALIVE void web_key_down(int code) {
  if (web::running) web::running->push({.type = frontend::InputEvent::Type::KeyDown, .key = code});
}
extern "C" EMSCRIPTEN_KEEPALIVE void web_key_up(int code) {
  if (web::running) web::running->push({.type = frontend::InputEvent::Type::KeyUp, .key = code});
}
// The page's menu button, and any device of the page's own (a gamepad): a request of the settings menu,
// by frontend::MenuAction's number (0 opens or closes it; 1 to 4 up, down, left, right; 5 chooses; 6 backs out).
extern "C" EMSCRIPTEN_KEEPALIVE void web_menu(int action) {
  if (!web::running || action < 0 || action > static_cast<int>(frontend::MenuAction::Back)) return;
  web::running->push({.type = frontend::InputEvent::Type::Menu, .menu = static_cast<frontend::MenuAction>(action)});
}
// A whole key press, down and up at once: one step.
extern "C" EMSCRIPTEN_KEEPALIVE void web_press_key(int code) {
  web_key_down(code);
  web_key_up(code);
}
