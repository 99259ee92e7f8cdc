// Plays a command script in the simulator and saves the frames it asks for, drawn by the desktop's software renderer.
//   desktop_frames SCRIPT DIR
// Lines "shot NAME" save the frame of the state reached as DIR/NAME.ppm; every
// other line goes to the simulator's interpreter. The page's test plays the same script.
// As on the page's test entry, the sprites are looked at after every line, so
// they walk and fall alike on both, and the feedback is drawn over the screens.
#include <cstdio>
#include <fstream>
#include <iostream>
#include <sstream>
#include <string>

#include <SDL_ttf.h>

#include "assets/catalog.h"
#include "assets/motion_frames.h"
#include "facts/game_facts.h"
#include "frontend/cues.h"
#include "frontend/feedback.h"
#include "frontend/frame.h"
#include "frontend/motion.h"
#include "frontend/sdl/replay.h"
#include "frontend/sdl/sharp_pictures.h"
#include "i18n/builtin.h"
#include "tests/sdl/offscreen.h"
#include "commands/interpreter.h"

namespace {

bool save_ppm(const desktop_test::Offscreen& screen, int width, int height, const std::string& path) {
  std::ofstream out(path, std::ios::binary);
  out << "P6\n" << width << ' ' << height << "\n255\n";
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) {
      const ui::Color c = screen.pixel(x, y);
      const char rgb[3] = {static_cast<char>(c.r), static_cast<char>(c.g), static_cast<char>(c.b)};
      out.write(rgb, 3);
    }
  }
  return static_cast<bool>(out);
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 3) {
    std::fprintf(stderr, "usage: desktop_frames SCRIPT DIR\n");
    return 2;
  }
  std::ifstream script(argv[1]);
  if (!script) {
    std::fprintf(stderr, "desktop_frames: cannot read %s\n", argv[1]);
    return 2;
  }
  const std::string dir = argv[2];
  if (TTF_Init() != 0) {
    std::fprintf(stderr, "desktop_frames: %s\n", TTF_GetError());
    return 2;
  }
  constexpr int kWidth = 1024, kHeight = 744;
  desktop_test::Offscreen screen(kWidth, kHeight, assets::all());
  screen.pictures().know(assets::motion_frames());
  frontend::Motion motion(frontend::MotionFrames(assets::motion_frames()), false);
  frontend::Overlay overlay;
  overlay.sprites = &motion;
  // Pictures shown larger than their own size come from their sharper versions, as in the game's window.
  desktop::SharpPictures sharp(screen.renderer());
  commands::Interpreter* running = nullptr;
  frontend::CueSource* cues = nullptr;
  frontend::Feedback* feedback = nullptr;
  bool saved = true;
  // The next line for the interpreter; "shot" lines are the tool's own.
  const auto next_line = [&](std::string& line) {
    ui::Platform& game = running->game().ui;
    motion.observe(game.active(), game.clock().now_ms());
    while (std::getline(script, line)) {
      if (cues) cues->observe();
      if (feedback) feedback->update(game.clock().now_ms());
      if (line.rfind("shot ", 0) != 0) return true;
      overlay.feedback = feedback;
      const frontend::DrawList list = frontend::build_frame(game, overlay, screen.view(), screen.texts());
      desktop::replay(list, screen.renderer(), screen.pictures(), screen.texts(), &sharp);
      SDL_RenderFlush(screen.renderer());
      saved = save_ppm(screen, kWidth, kHeight, dir + "/" + line.substr(5) + ".ppm") && saved;
    }
    return false;
  };
  std::ostringstream answers;
  commands::Interpreter interpreter(answers, std::cerr, next_line, i18n::builtin_catalogues());
  running = &interpreter;
  const frontend::GameFacts facts = facts::of(interpreter.game());
  frontend::CueSource cue_source(interpreter.game().ui, facts);
  frontend::Feedback shown(facts, {});
  shown.set_motion(&motion);
  cue_source.add_listener(&shown);
  cues = &cue_source;
  feedback = &shown;
  std::string line;
  while (!interpreter.finished() && next_line(line)) interpreter.execute(line);
  if (!saved) std::fprintf(stderr, "desktop_frames: a frame could not be saved in %s\n", dir.c_str());
  return saved && !interpreter.failed() ? 0 : 1;
}
