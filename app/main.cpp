// orbovarn: creates the thirteen screens and plays them in a desktop window until the game ends, recording or replaying on request.
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <exception>
#include <fstream>
#include <iterator>
#include <memory>
#include <optional>
#include <sstream>
#include <string>
#include <string_view>

#include "assets/catalog.h"
#include "frontend/game_loop.h"
#include "frontend/recorder.h"
#include "frontend/sdl/desktop.h"
#include "frontend/sdl/end_signals.h"
#include "frontend/sdl/session.h"
#include "frontend/sdl/sound_device.h"
#include "frontend/sdl/sound_files.h"
#include "frontend/sound_catalog.h"
#include "frontend/soundtrack.h"
#include "recording/replay_script.h"
#include "screens/game.h"
#include "tools/sim/commands.h"
#include "ui/clock.h"
#include "ui/platform.h"

namespace {

constexpr const char* kUsage =
    "usage: orbovarn [--record FILE | --replay FILE] [--mute]\n"
    "  --record FILE   write the game as it is played to FILE, as simulator commands that replay it\n"
    "  --replay FILE   play a record in the window, then leave the game to the player\n"
    "  --mute          start with the sound off (M turns it on and off)\n";

struct Options {
  std::string record, replay;
  bool mute = false;
};

// Nothing is started for a bad command line: one line, and status 2.
bool parse(int argc, char** argv, Options& options, int& status) {
  for (int i = 1; i < argc; ++i) {
    const std::string_view arg = argv[i];
    if (arg == "--help" || arg == "-h") {
      std::fputs(kUsage, stdout);
      status = 0;
      return false;
    }
    if (arg == "--mute") {
      options.mute = true;
      continue;
    }
    std::string* value = arg == "--record" ? &options.record : arg == "--replay" ? &options.replay : nullptr;
    if (!value || i + 1 >= argc || argv[i + 1][0] == '\0') {
      std::fprintf(stderr, value ? "orbovarn: %s needs a file (see orbovarn --help)\n"
                                 : "orbovarn: unknown option \"%.80s\" (see orbovarn --help)\n",
                   argv[i]);
      status = 2;
      return false;
    }
    *value = argv[++i];
  }
  if (!options.record.empty() && !options.replay.empty()) {
    std::fputs("orbovarn: --record and --replay cannot be used together\n", stderr);
    status = 2;
    return false;
  }
  return true;
}

bool read_file(const std::string& path, std::string& text) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return false;
  text.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
  return !in.bad();
}

int play(const Options& options) {
  std::string record_text;
  if (!options.replay.empty() && !read_file(options.replay, record_text)) {
    std::fprintf(stderr, "orbovarn: %s cannot be read: %s\n", options.replay.c_str(), std::strerror(errno));
    return 1;
  }
  ui::VirtualClock clock;  // the game's time, which the loop moves
  ui::Platform platform(clock, assets::find);
  Game game(platform);

  std::unique_ptr<recording::ReplayScript> script;
  if (!options.replay.empty()) {
    std::string error;
    script = recording::ReplayScript::read(record_text, game, error);
    if (!script) {
      std::fprintf(stderr, "error: %s: %s\n", options.replay.c_str(), error.c_str());
      return 1;
    }
  }
  std::ofstream record_file;
  std::ostringstream unused;
  sim::Commands queries(game, unused, unused, [](std::int64_t) {});
  std::unique_ptr<frontend::Recorder> recorder;
  if (!options.record.empty()) {
    record_file.open(options.record, std::ios::binary | std::ios::trunc);
    if (!record_file) {
      std::fprintf(stderr, "orbovarn: %s cannot be written: %s\n", options.record.c_str(), std::strerror(errno));
      return 1;
    }
    recorder = std::make_unique<frontend::Recorder>(record_file, [&queries](std::ostream& out) {
      queries.write_checks(out);
    });
  }

  std::string error;
  auto session = desktop::Session::open(assets::all(), error);
  if (!session) {
    std::fprintf(stderr, "orbovarn: %s\n", error.c_str());
    return 1;
  }
  desktop::Desktop desk(session->window(), session->pictures(), session->fonts());
  frontend::GameLoop loop(desk, platform, clock);
  platform.set_modal_host(&loop);
  loop.set_input_log(recorder.get());
  loop.set_script(script.get());
  // The sounds are built in: a catalogue that does not read is the build's fault, and the game plays silently.
  std::optional<frontend::SoundCatalog> sounds = frontend::SoundCatalog::parse(desktop::sound_catalog_text(), error);
  if (!sounds) std::fprintf(stderr, "orbovarn: %s\n", error.c_str());
  if (!sounds) sounds.emplace();
  desktop::SoundDevice speakers(desktop::sound_file,
                                [](const std::string& line) { std::fprintf(stderr, "orbovarn: %s\n", line.c_str()); });
  frontend::Soundtrack sound(speakers, *sounds, {.muted = options.mute});
  loop.set_sound(&sound);
  loop.run();
  sound.close();

  if (recorder) {
    recorder->finish();
    record_file.close();
    if (!record_file) {
      std::fprintf(stderr, "orbovarn: %s could not be written whole\n", options.record.c_str());
      return 1;
    }
  }
  if (script && !script->faults().empty()) {
    // The first difference says where the game went another way.
    std::fprintf(stderr, "error: %s: %s%s\n", options.replay.c_str(), script->faults().front().c_str(),
                 script->faults().size() > 1 ? " (and more after it)" : "");
    return 1;
  }
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  // Before anything else: a terminal closed while the game starts ends it
  // as cleanly as one closed later.
  desktop::end_signals::catch_from_now();
  Options options;
  int status = 0;
  if (!parse(argc, argv, options, status)) return status;
  // Whatever escapes the game (running out of memory) ends it with one line
  // and status 1, not an abort.
  try {
    return play(options);
  } catch (const std::exception& e) {
    std::fprintf(stderr, "orbovarn: %s\n", e.what());
  } catch (...) {
    std::fprintf(stderr, "orbovarn: unknown failure\n");
  }
  return 1;
}
