// The browser's keyboard, focus, pointer, visibility and unload events through emscripten's html5 callbacks, and the loop's sleep.
#include "frontend/web/browser_backend.h"

#include <emscripten.h>
#include <emscripten/html5.h>

#include <algorithm>
#include <cmath>

#include "frontend/finger_reach.h"
#include "frontend/pad_layout.h"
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

// The player plays by touch: the page says so when it sees a touch screen or a touch.
bool playing_by_touch = false;

// Device pixels of the canvas a CSS pixel covers, across and down.
struct CanvasScale {
  double x = 1, y = 1;
};
CanvasScale canvas_scale() {
  double css_w = 0, css_h = 0;
  emscripten_get_element_css_size(kCanvas, &css_w, &css_h);
  int w = 0, h = 0;
  emscripten_get_canvas_element_size(kCanvas, &w, &h);
  return {css_w > 0 ? w / css_w : 1.0, css_h > 0 ? h / css_h : 1.0};
}

// A position in CSS pixels of the canvas, in the canvas's device pixels.
frontend::Point device_pixel(double css_x, double css_y) {
  const CanvasScale s = canvas_scale();
  return {static_cast<int>(std::floor(css_x * s.x)), static_cast<int>(std::floor(css_y * s.y))};
}
frontend::Point device_pixel(const EmscriptenMouseEvent& e) { return device_pixel(e.targetX, e.targetY); }

// The finger's reach in device pixels: CSS pixels are the page's measure of length.
int finger_reach() { return frontend::finger_reach_px(frontend::kCssPixelsPerMm * canvas_scale().x); }

// The finger on the canvas that plays, while one is down: one finger, one pointer.
long finger = -1;

EM_BOOL on_touch(int type, const EmscriptenTouchEvent* e, void* backend) {
  using T = frontend::InputEvent::Type;
  playing_by_touch = true;
  for (int i = 0; i < e->numTouches; ++i) {
    const EmscriptenTouchPoint& t = e->touches[i];
    if (!t.isChanged) continue;
    frontend::InputEvent event{.touch = true, .reach = finger_reach()};
    event.pixel = device_pixel(t.targetX, t.targetY);
    if (type == EMSCRIPTEN_EVENT_TOUCHSTART) {
      if (finger >= 0) continue;
      finger = t.identifier;
      event.type = T::PointerDown;
    } else if (t.identifier != finger) {
      continue;
    } else if (type == EMSCRIPTEN_EVENT_TOUCHMOVE) {
      event.type = T::PointerMove;
    } else {
      finger = -1;
      // A touch the browser took for itself (a gesture) clicks nothing.
      event.type = type == EMSCRIPTEN_EVENT_TOUCHEND ? T::PointerUp : T::PointerLeave;
    }
    static_cast<BrowserBackend*>(backend)->push(event);
  }
  // No mouse is made of the finger as well: the tap is taken once.
  return true;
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
  emscripten_set_touchstart_callback(kCanvas, this, true, on_touch);
  emscripten_set_touchmove_callback(kCanvas, this, true, on_touch);
  emscripten_set_touchend_callback(kCanvas, this, true, on_touch);
  emscripten_set_touchcancel_callback(kCanvas, this, true, on_touch);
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

bool BrowserBackend::touch_screen() const { return playing_by_touch; }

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

// The page's gamepads by the Gamepad API's standard layout, as the page's
// script polls them: a button's change, a stick's (in thousandths), a pad gone.
extern "C" EMSCRIPTEN_KEEPALIVE void web_pad_button(int button, int down) {
  if (!web::running || button < 0 || button >= frontend::kPadButtons) return;
  web::running->push({.type = down ? frontend::InputEvent::Type::PadDown : frontend::InputEvent::Type::PadUp,
                      .button = static_cast<frontend::PadButton>(button)});
}
extern "C" EMSCRIPTEN_KEEPALIVE void web_pad_axis(int axis, int value) {
  if (!web::running || axis < 0 || axis >= frontend::kPadAxes) return;
  web::running->push({.type = frontend::InputEvent::Type::PadAxis, .axis = static_cast<frontend::PadAxis>(axis),
                      .value = value});
}
extern "C" EMSCRIPTEN_KEEPALIVE void web_pad_gone() {
  if (web::running) web::running->push({.type = frontend::InputEvent::Type::PadGone});
}

// The page saw a touch screen: the help and the banner speak of taps.
extern "C" EMSCRIPTEN_KEEPALIVE void web_touch_screen() {
  web::playing_by_touch = true;
  if (web::running) web_wake();
}
