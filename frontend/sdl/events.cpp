// The one table from SDL keys to virtual-key codes, and SDL events by type.
#include "frontend/sdl/events.h"

namespace desktop {
namespace {

struct KeyCode {
  SDL_Keycode sdl;
  int vk;
};

constexpr KeyCode kKeys[] = {
    {SDLK_BACKSPACE, 8},    {SDLK_TAB, 9},           {SDLK_CLEAR, 12},       {SDLK_RETURN, 13},
    {SDLK_KP_ENTER, 13},    {SDLK_LSHIFT, 16},       {SDLK_RSHIFT, 16},      {SDLK_LCTRL, 17},
    {SDLK_RCTRL, 17},       {SDLK_LALT, 18},         {SDLK_RALT, 18},        {SDLK_PAUSE, 19},
    {SDLK_CAPSLOCK, 20},    {SDLK_ESCAPE, 27},       {SDLK_SPACE, 32},       {SDLK_PAGEUP, 33},
    {SDLK_PAGEDOWN, 34},    {SDLK_END, 35},          {SDLK_HOME, 36},        {SDLK_LEFT, 37},
    {SDLK_UP, 38},          {SDLK_RIGHT, 39},        {SDLK_DOWN, 40},        {SDLK_PRINTSCREEN, 44},
    {SDLK_INSERT, 45},      {SDLK_DELETE, 46},       {SDLK_LGUI, 91},        {SDLK_RGUI, 92},
    {SDLK_APPLICATION, 93}, {SDLK_KP_MULTIPLY, 106}, {SDLK_KP_PLUS, 107},    {SDLK_KP_MINUS, 109},
    {SDLK_KP_PERIOD, 110},  {SDLK_KP_DIVIDE, 111},   {SDLK_NUMLOCKCLEAR, 144}, {SDLK_SCROLLLOCK, 145},
    {SDLK_SEMICOLON, 186},  {SDLK_EQUALS, 187},      {SDLK_COMMA, 188},      {SDLK_MINUS, 189},
    {SDLK_PERIOD, 190},     {SDLK_SLASH, 191},       {SDLK_BACKQUOTE, 192},  {SDLK_LEFTBRACKET, 219},
    {SDLK_BACKSLASH, 220},  {SDLK_RIGHTBRACKET, 221}, {SDLK_QUOTE, 222},
};

// The keypad's digits and point with Num Lock off: the keys printed beside them.
constexpr KeyCode kKeypadWithoutNumLock[] = {
    {SDLK_KP_0, 45}, {SDLK_KP_1, 35}, {SDLK_KP_2, 40}, {SDLK_KP_3, 34}, {SDLK_KP_4, 37}, {SDLK_KP_5, 12},
    {SDLK_KP_6, 39}, {SDLK_KP_7, 36}, {SDLK_KP_8, 38}, {SDLK_KP_9, 33}, {SDLK_KP_PERIOD, 46},
};

}  // namespace

int virtual_key(const SDL_Keysym& key) {
  const SDL_Keycode k = key.sym;
  if (k >= SDLK_a && k <= SDLK_z) return 'A' + (k - SDLK_a);
  if (k >= SDLK_0 && k <= SDLK_9) return '0' + (k - SDLK_0);
  if (k >= SDLK_F1 && k <= SDLK_F12) return 112 + (k - SDLK_F1);
  if (k >= SDLK_F13 && k <= SDLK_F24) return 124 + (k - SDLK_F13);
  if ((key.mod & KMOD_NUM) == 0) {
    for (const KeyCode& kc : kKeypadWithoutNumLock) {
      if (kc.sdl == k) return kc.vk;
    }
  }
  if (k >= SDLK_KP_1 && k <= SDLK_KP_9) return 97 + (k - SDLK_KP_1);
  if (k == SDLK_KP_0) return 96;
  for (const KeyCode& kc : kKeys) {
    if (kc.sdl == k) return kc.vk;
  }
  // Letters and digits of other keyboard layouts: by the key's place.
  const SDL_Scancode s = key.scancode;
  if (s >= SDL_SCANCODE_A && s <= SDL_SCANCODE_Z) return 'A' + (s - SDL_SCANCODE_A);
  if (s >= SDL_SCANCODE_1 && s <= SDL_SCANCODE_9) return '1' + (s - SDL_SCANCODE_1);
  if (s == SDL_SCANCODE_0) return '0';
  return 0;
}

std::optional<frontend::InputEvent> input_event(const SDL_Event& event) {
  using Type = frontend::InputEvent::Type;
  frontend::InputEvent e;
  switch (event.type) {
    case SDL_QUIT:
      e.type = Type::Close;
      return e;
    case SDL_WINDOWEVENT:
      if (event.window.event == SDL_WINDOWEVENT_CLOSE) {
        e.type = Type::Close;
      } else if (event.window.event == SDL_WINDOWEVENT_LEAVE) {
        e.type = Type::PointerLeave;
      } else {
        return std::nullopt;
      }
      return e;
    case SDL_KEYDOWN:
      e.type = Type::KeyDown;
      e.key = virtual_key(event.key.keysym);
      e.alt = (event.key.keysym.mod & KMOD_ALT) != 0;
      return e;
    case SDL_MOUSEMOTION:
      e.type = Type::PointerMove;
      e.pixel = {event.motion.x, event.motion.y};
      return e;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
      e.type = event.type == SDL_MOUSEBUTTONDOWN ? Type::PointerDown : Type::PointerUp;
      e.pixel = {event.button.x, event.button.y};
      e.primary = event.button.button == SDL_BUTTON_LEFT;
      return e;
    default:
      return std::nullopt;
  }
}

}  // namespace desktop
