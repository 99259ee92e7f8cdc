// The one table from SDL keys to virtual-key codes, and each SDL event the game takes as the loop's.
#include "frontend/sdl/events.h"

#include <algorithm>
#include <optional>

#include "ui/keys.h"

namespace desktop {
namespace {

struct KeyCode {
  SDL_Keycode sdl;
  int vk;
};

using namespace ui::keys;

constexpr KeyCode kKeys[] = {
    {SDLK_BACKSPACE, kBackspace},   {SDLK_TAB, kTab},
    {SDLK_CLEAR, kClear},           {SDLK_RETURN, kEnter},
    {SDLK_KP_ENTER, kEnter},        {SDLK_LSHIFT, kShift},
    {SDLK_RSHIFT, kShift},          {SDLK_LCTRL, kControl},
    {SDLK_RCTRL, kControl},         {SDLK_LALT, kAlt},
    {SDLK_RALT, kAlt},              {SDLK_PAUSE, kPause},
    {SDLK_CAPSLOCK, kCapsLock},     {SDLK_ESCAPE, kEscape},
    {SDLK_SPACE, kSpace},           {SDLK_PAGEUP, kPageUp},
    {SDLK_PAGEDOWN, kPageDown},     {SDLK_END, kEnd},
    {SDLK_HOME, kHome},             {SDLK_LEFT, kLeft},
    {SDLK_UP, kUp},                 {SDLK_RIGHT, kRight},
    {SDLK_DOWN, kDown},             {SDLK_PRINTSCREEN, kPrintScreen},
    {SDLK_INSERT, kInsert},         {SDLK_DELETE, kDelete},
    {SDLK_LGUI, kLeftSystem},       {SDLK_RGUI, kRightSystem},
    {SDLK_APPLICATION, kMenu},      {SDLK_KP_MULTIPLY, kKeypadMultiply},
    {SDLK_KP_PLUS, kKeypadAdd},     {SDLK_KP_MINUS, kKeypadSubtract},
    {SDLK_KP_PERIOD, kKeypadDecimal}, {SDLK_KP_DIVIDE, kKeypadDivide},
    {SDLK_NUMLOCKCLEAR, kNumLock},  {SDLK_SCROLLLOCK, kScrollLock},
    {SDLK_SEMICOLON, kSemicolon},   {SDLK_EQUALS, kEquals},
    {SDLK_COMMA, kComma},           {SDLK_MINUS, kMinus},
    {SDLK_PERIOD, kPeriod},         {SDLK_SLASH, kSlash},
    {SDLK_BACKQUOTE, kBackquote},   {SDLK_LEFTBRACKET, kLeftBracket},
    {SDLK_BACKSLASH, kBackslash},   {SDLK_RIGHTBRACKET, kRightBracket},
    {SDLK_QUOTE, kQuote},
};

// The keypad's digits and point with Num Lock off: the keys printed beside them.
constexpr KeyCode kKeypadWithoutNumLock[] = {
    {SDLK_KP_0, kInsert}, {SDLK_KP_1, kEnd},   {SDLK_KP_2, kDown},     {SDLK_KP_3, kPageDown},
    {SDLK_KP_4, kLeft},   {SDLK_KP_5, kClear}, {SDLK_KP_6, kRight},    {SDLK_KP_7, kHome},
    {SDLK_KP_8, kUp},     {SDLK_KP_9, kPageUp}, {SDLK_KP_PERIOD, kDelete},
};

// A controller's buttons by their place, as the loop's pad numbers them; the rest are none of the game's.
std::optional<frontend::PadButton> pad_button(Uint8 button) {
  using frontend::PadButton;
  switch (button) {
    case SDL_CONTROLLER_BUTTON_A: return PadButton::A;
    case SDL_CONTROLLER_BUTTON_B: return PadButton::B;
    case SDL_CONTROLLER_BUTTON_X: return PadButton::X;
    case SDL_CONTROLLER_BUTTON_Y: return PadButton::Y;
    case SDL_CONTROLLER_BUTTON_BACK: return PadButton::Back;
    case SDL_CONTROLLER_BUTTON_GUIDE: return PadButton::Guide;
    case SDL_CONTROLLER_BUTTON_START: return PadButton::Start;
    case SDL_CONTROLLER_BUTTON_LEFTSTICK: return PadButton::LeftStick;
    case SDL_CONTROLLER_BUTTON_RIGHTSTICK: return PadButton::RightStick;
    case SDL_CONTROLLER_BUTTON_LEFTSHOULDER: return PadButton::LeftShoulder;
    case SDL_CONTROLLER_BUTTON_RIGHTSHOULDER: return PadButton::RightShoulder;
    case SDL_CONTROLLER_BUTTON_DPAD_UP: return PadButton::Up;
    case SDL_CONTROLLER_BUTTON_DPAD_DOWN: return PadButton::Down;
    case SDL_CONTROLLER_BUTTON_DPAD_LEFT: return PadButton::Left;
    case SDL_CONTROLLER_BUTTON_DPAD_RIGHT: return PadButton::Right;
    default: return std::nullopt;
  }
}

std::optional<frontend::PadAxis> pad_axis(Uint8 axis) {
  using frontend::PadAxis;
  switch (axis) {
    case SDL_CONTROLLER_AXIS_LEFTX: return PadAxis::LeftX;
    case SDL_CONTROLLER_AXIS_LEFTY: return PadAxis::LeftY;
    case SDL_CONTROLLER_AXIS_RIGHTX: return PadAxis::RightX;
    case SDL_CONTROLLER_AXIS_RIGHTY: return PadAxis::RightY;
    default: return std::nullopt;  // the triggers
  }
}

// SDL's -32768 to 32767 as the loop's thousandths.
int thousandths(Sint16 value) {
  return std::clamp(static_cast<int>(value) * frontend::kPadAxisFull / 32767, -frontend::kPadAxisFull,
                    frontend::kPadAxisFull);
}

}  // namespace

EventTranslator::~EventTranslator() {
  for (SDL_GameController* c : controllers_) SDL_GameControllerClose(c);
}

int virtual_key(const SDL_Keysym& key) {
  const SDL_Keycode k = key.sym;
  if (k >= SDLK_a && k <= SDLK_z) return ui::keys::kA + (k - SDLK_a);
  if (k >= SDLK_0 && k <= SDLK_9) return ui::keys::k0 + (k - SDLK_0);
  if (k >= SDLK_F1 && k <= SDLK_F12) return ui::keys::kF1 + (k - SDLK_F1);
  if (k >= SDLK_F13 && k <= SDLK_F24) return ui::keys::kF1 + 12 + (k - SDLK_F13);
  if ((key.mod & KMOD_NUM) == 0) {
    for (const KeyCode& kc : kKeypadWithoutNumLock) {
      if (kc.sdl == k) return kc.vk;
    }
  }
  if (k >= SDLK_KP_1 && k <= SDLK_KP_9) return ui::keys::kKeypad0 + 1 + (k - SDLK_KP_1);
  if (k == SDLK_KP_0) return ui::keys::kKeypad0;
  for (const KeyCode& kc : kKeys) {
    if (kc.sdl == k) return kc.vk;
  }
  // Letters and digits of other keyboard layouts: by the key's place.
  const SDL_Scancode s = key.scancode;
  if (s >= SDL_SCANCODE_A && s <= SDL_SCANCODE_Z) return ui::keys::kA + (s - SDL_SCANCODE_A);
  if (s >= SDL_SCANCODE_1 && s <= SDL_SCANCODE_9) return ui::keys::k0 + 1 + (s - SDL_SCANCODE_1);
  if (s == SDL_SCANCODE_0) return ui::keys::k0;
  return ui::keys::kNone;
}

void EventTranslator::window(const SDL_WindowEvent& event, std::deque<frontend::InputEvent>& out) {
  using Type = frontend::InputEvent::Type;
  switch (event.event) {
    case SDL_WINDOWEVENT_CLOSE:
      out.push_back({.type = Type::Close});
      break;
    case SDL_WINDOWEVENT_LEAVE:
      out.push_back({.type = Type::PointerLeave});
      break;
    case SDL_WINDOWEVENT_EXPOSED:
      out.push_back({.type = Type::Exposed});
      break;
    case SDL_WINDOWEVENT_FOCUS_LOST:
    case SDL_WINDOWEVENT_MINIMIZED:
      out.push_back({.type = Type::Away});
      break;
    case SDL_WINDOWEVENT_FOCUS_GAINED:
    case SDL_WINDOWEVENT_RESTORED:
      out.push_back({.type = Type::Back});
      break;
    default:
      break;
  }
}

void EventTranslator::controller(const SDL_Event& event, std::deque<frontend::InputEvent>& out) {
  using Type = frontend::InputEvent::Type;
  switch (event.type) {
    case SDL_CONTROLLERDEVICEADDED:
      // Told once for each pad there at the start, and for each plugged in later.
      if (SDL_GameController* c = SDL_GameControllerOpen(event.cdevice.which)) {
        if (std::find(controllers_.begin(), controllers_.end(), c) == controllers_.end()) {
          controllers_.push_back(c);
        } else {
          SDL_GameControllerClose(c);  // opened twice: SDL counts the openings
        }
      }
      break;
    case SDL_CONTROLLERDEVICEREMOVED: {
      SDL_GameController* c = SDL_GameControllerFromInstanceID(event.cdevice.which);
      const auto at = std::find(controllers_.begin(), controllers_.end(), c);
      if (c && at != controllers_.end()) {
        controllers_.erase(at);
        SDL_GameControllerClose(c);
      }
      axes_ = {};
      out.push_back({.type = Type::PadGone});
      break;
    }
    case SDL_CONTROLLERBUTTONDOWN:
    case SDL_CONTROLLERBUTTONUP:
      if (const std::optional<frontend::PadButton> b = pad_button(event.cbutton.button)) {
        out.push_back({.type = event.type == SDL_CONTROLLERBUTTONDOWN ? Type::PadDown : Type::PadUp, .button = *b});
      }
      break;
    case SDL_CONTROLLERAXISMOTION:
      if (const std::optional<frontend::PadAxis> a = pad_axis(event.caxis.axis)) {
        const int value = thousandths(event.caxis.value);
        int& last = axes_[static_cast<std::size_t>(*a)];
        if (value == last) break;
        last = value;
        out.push_back({.type = Type::PadAxis, .axis = *a, .value = value});
      }
      break;
    default:
      break;
  }
}

void EventTranslator::translate(const SDL_Event& event, std::deque<frontend::InputEvent>& out) {
  using Type = frontend::InputEvent::Type;
  switch (event.type) {
    case SDL_QUIT:
      out.push_back({.type = Type::Close});
      break;
    case SDL_WINDOWEVENT:
      window(event.window, out);
      break;
    case SDL_KEYDOWN:
    case SDL_KEYUP:
      out.push_back({.type = event.type == SDL_KEYDOWN ? Type::KeyDown : Type::KeyUp,
                     .key = virtual_key(event.key.keysym),
                     .alt = (event.key.keysym.mod & KMOD_ALT) != 0,
                     .repeat = event.key.repeat != 0});
      break;
    // A finger on a touch screen comes as the mouse SDL makes of it.
    case SDL_MOUSEMOTION: {
      const bool touch = event.motion.which == SDL_TOUCH_MOUSEID;
      out.push_back({.type = Type::PointerMove, .pixel = {event.motion.x, event.motion.y}, .touch = touch,
                     .reach = touch ? finger_reach_ : 0});
      break;
    }
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP: {
      const bool touch = event.button.which == SDL_TOUCH_MOUSEID;
      out.push_back({.type = event.type == SDL_MOUSEBUTTONDOWN ? Type::PointerDown : Type::PointerUp,
                     .pixel = {event.button.x, event.button.y},
                     .primary = event.button.button == SDL_BUTTON_LEFT,
                     .touch = touch,
                     .reach = touch ? finger_reach_ : 0});
      break;
    }
    case SDL_CONTROLLERDEVICEADDED:
    case SDL_CONTROLLERDEVICEREMOVED:
    case SDL_CONTROLLERBUTTONDOWN:
    case SDL_CONTROLLERBUTTONUP:
    case SDL_CONTROLLERAXISMOTION:
      controller(event, out);
      break;
    default:
      break;
  }
}

}  // namespace desktop
