// The game in its real window played with a gamepad alone: SDL's virtual controller, its stick pushed toward what a player looks at, its buttons pressed, unplugged and plugged in again.
//   orbovarn-gamepad-play RECORD [SHOT.bmp [MENU_SHOT.bmp]]
// From the splash through the selection, a purchase in the first merchant's shop, the item put in a
// slot from the characteristics (reached by the menu bar), then a walk by the stick and the d-pad
// into the warriors' arena, the pad unplugged on the way; in the arena the settings menu by Start,
// its mark moved by the d-pad, closed by B, then by A on its first row. The game is recorded into
// RECORD; SHOT.bmp is the window with the cursor resting on the item, MENU_SHOT.bmp the menu open.
#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "assets/catalog.h"
#include "frontend/game_loop.h"
#include "frontend/gamepad.h"
#include "frontend/menu_bar.h"
#include "frontend/sdl/desktop.h"
#include "frontend/sdl/session.h"
#include "frontend/session/recorder.h"
#include "screens/game.h"
#include "ui/clock.h"
#include "ui/platform.h"

namespace {

[[noreturn]] void fail(const std::string& why) {
  std::fprintf(stderr, "FAILED: %s\n", why.c_str());
  std::exit(1);
}

// A controller as SDL's virtual joystick gives one: buttons and axes in SDL's own order.
class VirtualPad {
 public:
  VirtualPad() {
    SDL_VirtualJoystickDesc desc{};
    desc.version = SDL_VIRTUAL_JOYSTICK_DESC_VERSION;
    desc.type = SDL_JOYSTICK_TYPE_GAMECONTROLLER;
    desc.naxes = SDL_CONTROLLER_AXIS_MAX;
    desc.nbuttons = SDL_CONTROLLER_BUTTON_MAX;
    desc.name = "orbovarn test pad";
    index_ = SDL_JoystickAttachVirtualEx(&desc);
    if (index_ < 0) fail(std::string("no virtual controller: ") + SDL_GetError());
    joystick_ = SDL_JoystickOpen(index_);
    if (!joystick_) fail(std::string("the virtual controller does not open: ") + SDL_GetError());
  }
  ~VirtualPad() {
    SDL_JoystickClose(joystick_);
    SDL_JoystickDetachVirtual(index_);
  }
  void button(SDL_GameControllerButton b, bool down) {
    SDL_JoystickSetVirtualButton(joystick_, b, down ? SDL_PRESSED : SDL_RELEASED);
  }
  void axis(SDL_GameControllerAxis a, double travel) {
    SDL_JoystickSetVirtualAxis(joystick_, a, static_cast<Sint16>(std::lround(std::clamp(travel, -1.0, 1.0) * 32767)));
  }

 private:
  int index_ = -1;
  SDL_Joystick* joystick_ = nullptr;
};

// One thing the player does: called until it says it is done.
struct Step {
  std::string what;
  std::function<bool(std::int64_t now_ms)> act;
};

// The desktop's backend as the game has it, with the player's hands on the
// pad between the loop's passes: each sleep is cut short so the next step
// is looked at every few milliseconds, and the pad's changes reach the game
// through SDL's queue as a real controller's do.
class PlayedBackend final : public frontend::Backend {
 public:
  PlayedBackend(frontend::Backend& real, std::vector<Step> steps) : real_(real), steps_(std::move(steps)) {}

  bool finished() const { return next_ >= steps_.size(); }

  std::int64_t now_ms() override { return real_.now_ms(); }
  std::optional<frontend::InputEvent> next_event() override { return real_.next_event(); }
  void sleep_until(std::int64_t until_ms) override {
    play();
    const std::int64_t soon = real_.now_ms() + 5;
    real_.sleep_until(until_ms < 0 ? soon : std::min(until_ms, soon));
  }
  std::optional<frontend::Point> output_size() override { return real_.output_size(); }
  int refresh_ms() const override { return real_.refresh_ms(); }
  bool keeps_pixels() const override { return real_.keeps_pixels(); }
  void present(const frontend::DrawList& frame, std::span<const frontend::Rect> changed) override {
    real_.present(frame, changed);
  }
  void set_title(std::string_view title) override { real_.set_title(title); }
  void set_hand_cursor(bool hand) override { real_.set_hand_cursor(hand); }
  void toggle_fullscreen() override { real_.toggle_fullscreen(); }
  std::optional<bool> fullscreen() override { return real_.fullscreen(); }
  frontend::Point measure(std::string_view text, const frontend::Face& face, int size) override {
    return real_.measure(text, face, size);
  }

 private:
  void play() {
    if (finished()) return;
    const std::int64_t now = real_.now_ms();
    if (started_ < 0) started_ = now;
    if (steps_[next_].act(now)) {
      std::printf("done: %s\n", steps_[next_].what.c_str());
      ++next_;
      started_ = now;
      if (finished()) {
        SDL_Event quit{};
        quit.type = SDL_QUIT;
        SDL_PushEvent(&quit);
      }
    } else if (now - started_ > 20'000) {
      fail("no end to: " + steps_[next_].what);
    }
  }

  frontend::Backend& real_;
  std::vector<Step> steps_;
  std::size_t next_ = 0;
  std::int64_t started_ = -1;
};

// The middle of a component, in logical points of the whole picture.
frontend::Point middle(const ui::Component& c) {
  const int top = c.screen->has_menu() ? ui::kMenuBarHeight : 0;
  return {c.left + c.width / 2, top + c.top + c.height / 2};
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 2) {
    std::fprintf(stderr, "usage: orbovarn-gamepad-play RECORD [SHOT.bmp [MENU_SHOT.bmp]]\n");
    return 2;
  }
  const std::string shot = argc > 2 ? argv[2] : "", menu_shot = argc > 3 ? argv[3] : "";
  // No window manager gives the window the focus here; a player's pad is in
  // their hands while they look at the game.
  SDL_SetHint(SDL_HINT_JOYSTICK_ALLOW_BACKGROUND_EVENTS, "1");
  std::string error;
  std::unique_ptr<desktop::Session> sdl = desktop::Session::open(assets::all(), error);
  if (!sdl) fail(error);
  desktop::Desktop window(sdl->window(), sdl->pictures(), sdl->fonts());

  ui::VirtualClock clock;
  ui::Platform platform(clock, assets::find);
  Game game(platform);
  std::ofstream record_file(argv[1]);
  session::Recorder recorder(record_file, game);

  // Plugged in once the game runs: the game looks for controllers at its first wait.
  std::unique_ptr<VirtualPad> pad;
  frontend::GameLoop* loop = nullptr;
  const auto showing = [&](const ui::Screen& s) { return platform.active() == &s; };
  // The stick pushed toward `target` the harder the farther it is, let go once the cursor is there.
  const auto point_at = [&](std::function<frontend::Point()> target, SDL_GameControllerAxis ax,
                            SDL_GameControllerAxis ay) {
    return [&, target, ax, ay](std::int64_t) {
      const frontend::Point to = target(), at = loop->pad_cursor();
      const double dx = to.x - at.x, dy = to.y - at.y, d = std::hypot(dx, dy);
      if (d < 1 && loop->pad_cursor_shown()) {
        pad->axis(ax, 0), pad->axis(ay, 0);
        return true;
      }
      // Fast far away, slow near: the speed grows with the square of the push.
      const double speed = std::clamp(6 * d, 25.0, frontend::Gamepad::kCursorSpeed);
      const double dead = frontend::Gamepad::kDeadZone / 1000.0;
      const double push = dead + (1 - dead) * std::sqrt(speed / frontend::Gamepad::kCursorSpeed) + 0.005;
      pad->axis(ax, d > 0 ? push * dx / d : 0), pad->axis(ay, d > 0 ? push * dy / d : 0);
      return false;
    };
  };
  const auto point = [&](const ui::Component& c) {
    return point_at([&c] { return middle(c); }, SDL_CONTROLLER_AXIS_RIGHTX, SDL_CONTROLLER_AXIS_RIGHTY);
  };
  // A press of A, let go on the next look.
  const auto press = [&](SDL_GameControllerButton b) {
    return [&, b, down = false](std::int64_t) mutable {
      pad->button(b, !down);
      down = !down;
      return !down;
    };
  };
  const auto until = [](std::function<bool()> done) { return [done](std::int64_t) { return done(); }; };
  const auto wait_ms = [](std::int64_t ms) {
    return [ms, since = std::int64_t{-1}](std::int64_t now) mutable {
      if (since < 0) since = now;
      return now - since >= ms;
    };
  };

  ui::Screen& hub = *game.Form3.screen;
  const ui::Component& item = hub.at("Image22");
  const ui::Component& hero = hub.at("Image1");
  std::int32_t hero_left = 0;
  const std::vector<Step> steps = {
      {"the splash shows", until([&] { return showing(*game.Form1.screen); })},
      {"the pad plugged in", [&](std::int64_t) {
         pad = std::make_unique<VirtualPad>();
         return true;
       }},
      {"the cursor on \"продолжить\"", point(game.Form1.screen->at("Button1"))},
      {"A", press(SDL_CONTROLLER_BUTTON_A)},
      {"the selection", until([&] { return showing(*game.Form2.screen); })},
      {"the cursor on the human's radio button", point(game.Form2.screen->at("RadioButton1"))},
      {"A", press(SDL_CONTROLLER_BUTTON_A)},
      {"the cursor on \"начать\"", point(game.Form2.screen->at("Button1"))},
      {"A", press(SDL_CONTROLLER_BUTTON_A)},
      {"the hub", until([&] { return showing(hub); })},
      {"the cursor, by the left stick with a shoulder held, on the first merchant",
       [&, held = false, to = point_at([&] { return middle(hub.at("Image7")); }, SDL_CONTROLLER_AXIS_LEFTX,
                                       SDL_CONTROLLER_AXIS_LEFTY)](std::int64_t now) mutable {
         if (!held) pad->button(SDL_CONTROLLER_BUTTON_LEFTSHOULDER, true), held = true;
         if (!to(now)) return false;
         pad->button(SDL_CONTROLLER_BUTTON_LEFTSHOULDER, false);
         return true;
       }},
      {"A opens the shop", press(SDL_CONTROLLER_BUTTON_A)},
      {"the shop", until([&] { return item.visible; })},
      {"the cursor on item 3", point(item)},
      {"its hint while the cursor rests", wait_ms(1200)},
      {"the window shot",
       [&](std::int64_t) {
         if (!shot.empty() && SDL_SaveBMP(SDL_GetWindowSurface(sdl->window().window()), shot.c_str()) != 0) {
           fail(std::string("no shot: ") + SDL_GetError());
         }
         return true;
       }},
      {"A chooses it", press(SDL_CONTROLLER_BUTTON_A)},
      {"item 3 chosen, not yet paid for", until([&] { return game.hero.ChosenItem == 3 && game.hero.Gold == 1000; })},
      {"the cursor on the shop's back button", point(hub.at("Button1"))},
      {"A", press(SDL_CONTROLLER_BUTTON_A)},
      {"the cursor on the menu's characteristics",
       point_at(
           [&] {
             for (const frontend::MenuSlot& s : frontend::layout_menu_bar(hub, window)) {
               if (s.item->name == "N1") return frontend::Point{s.left + s.width / 2, ui::kMenuBarHeight / 2};
             }
             fail("no characteristics in the menu bar");
           },
           SDL_CONTROLLER_AXIS_RIGHTX, SDL_CONTROLLER_AXIS_RIGHTY)},
      {"A", press(SDL_CONTROLLER_BUTTON_A)},
      {"the characteristics", until([&] { return showing(*game.Form4.screen); })},
      {"the cursor on slot 4", point(game.Form4.screen->at("Image4"))},
      {"A puts the item there", press(SDL_CONTROLLER_BUTTON_A)},
      {"paid for", until([&] { return game.hero.Gold == 250; })},
      {"the cursor on \"Назад\"", point(game.Form4.screen->at("Button1"))},
      {"A", press(SDL_CONTROLLER_BUTTON_A)},
      {"the hub again", until([&] { return showing(hub); })},
      {"the left stick walks the hero right for a while",
       [&, since = std::int64_t{-1}](std::int64_t now) mutable {
         if (since < 0) since = now, hero_left = hero.left, pad->axis(SDL_CONTROLLER_AXIS_LEFTX, 0.9);
         return now - since >= 700;
       }},
      {"the pad unplugged while it walks",
       [&](std::int64_t) {
         if (hero.left <= hero_left) fail("the stick did not walk the hero");
         pad.reset();
         hero_left = hero.left;
         return true;
       }},
      {"the hero stands", wait_ms(600)},
      {"a pad plugged in again",
       [&](std::int64_t) {
         // At most the step under way when it went.
         if (hero.left > hero_left + 15) fail("the hero walked on with no pad");
         pad = std::make_unique<VirtualPad>();
         return true;
       }},
      {"its d-pad held right into the warriors' arena",
       [&, held = false](std::int64_t) mutable {
         if (!held) pad->button(SDL_CONTROLLER_BUTTON_DPAD_RIGHT, true), held = true;
         if (!showing(*game.Form5.screen)) return false;
         pad->button(SDL_CONTROLLER_BUTTON_DPAD_RIGHT, false);
         return true;
       }},
      {"Start opens the settings menu", press(SDL_CONTROLLER_BUTTON_START)},
      {"the menu, the game held", until([&] { return loop->menu_open() && loop->paused(); })},
      {"the d-pad moves its mark down", press(SDL_CONTROLLER_BUTTON_DPAD_DOWN)},
      {"the second row marked", until([&] { return loop->settings_menu().marked() == 1; })},
      {"the menu's shot",
       [&](std::int64_t) {
         if (!menu_shot.empty() && SDL_SaveBMP(SDL_GetWindowSurface(sdl->window().window()), menu_shot.c_str()) != 0) {
           fail(std::string("no shot: ") + SDL_GetError());
         }
         return true;
       }},
      {"B closes it", press(SDL_CONTROLLER_BUTTON_B)},
      {"the game goes on", until([&] { return !loop->menu_open() && !loop->paused(); })},
      {"Start opens it again", press(SDL_CONTROLLER_BUTTON_START)},
      {"open on its first row", until([&] { return loop->menu_open() && loop->settings_menu().marked() == 0; })},
      {"A takes that row, back to the game", press(SDL_CONTROLLER_BUTTON_A)},
      {"the game goes on again", until([&] { return !loop->menu_open() && !loop->paused(); })},
  };

  PlayedBackend played(window, steps);
  frontend::GameLoop game_loop(played, platform, clock);
  loop = &game_loop;
  platform.set_modal_host(&game_loop);
  game_loop.set_input_log(&recorder);
  game_loop.run();
  platform.set_modal_host(nullptr);
  recorder.writer().finish();
  if (!played.finished()) fail("the game ended before the player was done");
  if (game.Form4.screen->at("Image4").picture.name() != "item_03") fail("slot 4 does not hold item 3");
  std::printf("played with a gamepad alone\n");
  return 0;
}
