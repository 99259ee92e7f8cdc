// orbovarn in the browser: the thirteen screens on a canvas, recorded or replayed as the page's address asks, or, for tests, driven by simulator commands.
#include <emscripten.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <sstream>
#include <string>
#include <string_view>

#include "assets/catalog.h"
#include "assets/motion_frames.h"
#include "frontend/motion.h"
#include "frontend/end_card.h"
#include "frontend/session/session.h"
#include "frontend/web/browser_backend.h"
#include "frontend/web/browser_store.h"
#include "frontend/web/command_entry.h"
#include "frontend/web/page.h"
#include "frontend/web/page_texts.h"
#include "saves/game_state.h"
#include "saves/save_format.h"

// What the page's script reads from the address and tells of the game.
extern "C" {
int web_command_entry();
int web_reduced_motion();    // the browser asks for less motion (prefers-reduced-motion)
int web_record_requested();  // 0: no record (?record absent), 1: a record, 2: one checked at every input
char* web_replay_text();     // the record at ?replay=URL or one dropped on the page, freed here; or 0
void web_replay_failed(const char* text, int length);
void web_replay_ended();
void web_ended();
void web_sound_muted(int muted);  // the page's sound switch shows it
void web_language_chosen(const char* language);
// The saved game's side of the page (frontend/web/script/saves.js).
void web_saves_start();
int web_start_wanted();  // 0: ask when a save is there, 1: ?continue, 2: ?new
void web_saves_played();
void web_saves_tell(const char* line, int length, int news);  // news: a session::SaveNews
}

namespace {

// The page's record (?record), for its download link: written here as the
// game is played, whole once the game has ended.
std::ostringstream record;
session::Session* playing = nullptr;  // the game being recorded, until it ends
session::Session* kept = nullptr;     // the game being played and saved, until it ends
std::string handed;                   // the last text handed to the page
web::BrowserStore browser_store;

// The line goes to the console; the page says in one sentence what it is about (frontend/web/script/saves.js).
void tell(session::SaveNews news, const std::string& line) {
  web_saves_tell(line.data(), static_cast<int>(line.size()), static_cast<int>(news));
}

void fail_replay(const std::string& why) {
  std::fprintf(stderr, "orbovarn: the record cannot be replayed: %s\n", why.c_str());
  web_replay_failed(why.data(), static_cast<int>(why.size()));
}

}  // namespace

// The record so far, ended with the checks of the state the game is in now,
// so it replays and checks itself at any moment.
extern "C" EMSCRIPTEN_KEEPALIVE const char* web_record_text() {
  handed = record.str() + (playing ? playing->record_ending() : "");
  return handed.c_str();
}

// The tab is being hidden or closed, or the save taken to a file: the game saved as it stands.
extern "C" EMSCRIPTEN_KEEPALIVE void web_save_now() {
  if (kept) kept->save_now();
}

// A save the player chose to load: 0 when it is put in place of the page's own (which becomes the backup,
// and this game saves nothing more), else why it cannot be, as a new C string the page frees.
extern "C" EMSCRIPTEN_KEEPALIVE char* web_load_save(const char* bytes, int length) {
  const std::string_view text(bytes, static_cast<std::size_t>(length));
  const saves::Decoded decoded = saves::decode(text);
  std::string why = decoded.flaw != saves::Flaw::None ? std::string(saves::describe(decoded.flaw))
                                                      : saves::check(decoded.contents);
  if (why.empty()) {
    if (kept) kept->stop_saving();
    if (browser_store.write(text, why)) return nullptr;
  }
  return strdup(why.c_str());
}

int main() {
  web::Page page;
  page.let_browser_run();  // the runtime's own start took this task
  if (!page.load(assets::all(), assets::motion_frames())) {
    std::fprintf(stderr, "orbovarn: the pictures and fonts could not all be loaded\n");
    return 1;
  }
  session::Preferences preferences;
  // The browser's own setting: a player who asks for less motion gets every
  // cue without it, until the settings menu says otherwise.
  preferences.system_reduced_motion = web_reduced_motion() != 0;
  if (web_command_entry()) {
    frontend::Motion motion(frontend::MotionFrames(assets::motion_frames()), preferences.system_reduced_motion);
    const int status = web::run_commands(page, motion);
    web_ended();
    return status;
  }
  page.let_browser_run();
  if (const int wanted = web_start_wanted(); wanted == 1) {
    preferences.start = session::Preferences::Start::Continue;
  } else if (wanted == 2) {
    preferences.start = session::Preferences::Start::New;
  }
  preferences.language = web::page_language();
  session::Session game(preferences, web::site_catalogues());
  // The page's own texts and its sound switch follow the settings menu and M.
  const settings::Settings stored = web::load_settings();
  web_sound_muted(stored.muted() ? 1 : 0);
  game.keep_settings(stored, [shown = preferences.language](const settings::Settings& now) mutable {
    web::save_settings(now);
    web_sound_muted(now.muted() ? 1 : 0);
    if (!now.language().empty() && now.language() != shown) {
      shown = now.language();
      web_language_chosen(shown.c_str());
    }
  });
  page.let_browser_run();
  web::BrowserBackend browser(page);
  if (char* text = web_replay_text()) {
    std::string error;
    // A record taken mid-game goes on after its last line: the page hears of
    // the first answer that differs as it comes, and of the replay's end.
    if (game.replay(text, error)) {
      game.watch_replay({.first_fault = fail_replay, .ended = web_replay_ended});
    } else {
      fail_replay(error);
    }
    std::free(text);
  }
  if (const int requested = web_record_requested()) {
    game.record(record, requested == 2);
    playing = &game;
  }
  // Saved in the browser's storage as it is played (not while a record replays: that is not the player's game).
  game.keep_saves({.store = &browser_store, .write_behind = false, .tell = tell, .saved = web_saves_played});
  web_saves_start();
  kept = &game;
  page.wait_for_first_pictures();
  game.play(browser);
  kept = nullptr;
  playing = nullptr;  // the game is gone with main; the record it left is whole
  web_ended();
  // Won, the game has no screen left: the page says so, with a way to play
  // again, rather than staying black.
  if (game.won() && frontend::show_end_card(browser, game.game().ui.texts())) EM_ASM({ location.reload(); });
  return 0;
}
