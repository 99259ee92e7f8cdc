// orbovarn in the browser: the thirteen screens on a canvas, recorded or replayed on request, or, for tests, driven by simulator commands.
#include <emscripten.h>

#include <cstdio>
#include <cstdlib>
#include <memory>
#include <sstream>
#include <string>

#include "assets/catalog.h"
#include "facts/game_facts.h"
#include "frontend/cues.h"
#include "frontend/end_card.h"
#include "frontend/feedback.h"
#include "frontend/game_loop.h"
#include "frontend/recorder.h"
#include "frontend/web/browser_backend.h"
#include "frontend/web/command_entry.h"
#include "frontend/web/page.h"
#include "recording/replay_script.h"
#include "screens/game.h"
#include "tools/sim/commands.h"
#include "ui/clock.h"
#include "ui/platform.h"

extern "C" {
int web_command_entry();
int web_record_requested();
char* web_replay_text();
void web_replay_failed(const char* text, int length);
void web_replay_ended();
void web_ended();
}

namespace {

// The page's record while the game is played (?record), for its download link.
struct PageRecord {
  std::ostringstream text;
  std::ostringstream unused;
  sim::Commands queries;
  frontend::Recorder recorder;
  ui::VirtualClock& clock;
  std::string taken;  // the last text handed to the page

  PageRecord(Game& game, ui::VirtualClock& c, bool check_every_input)
      : queries(game, unused, unused, [](std::int64_t) {}),
        recorder(text, [this](std::ostream& out) { queries.write_checks(out); }, check_every_input),
        clock(c) {}
};
PageRecord* page_record = nullptr;

void fail_replay(const std::string& why) {
  std::fprintf(stderr, "orbovarn: the record cannot be replayed: %s\n", why.c_str());
  web_replay_failed(why.data(), static_cast<int>(why.size()));
}

// A replay on the page: a record taken with ?record goes on after its last
// line (the game is not over), so the page hears of the first answer that
// differs when it comes, and of the replay's end, not only when the game ends.
class PageReplay final : public frontend::ScriptedInput {
 public:
  explicit PageReplay(recording::ReplayScript& script) : script_(script) {}

  std::int64_t next_at() const override { return script_.next_at(); }
  void run_next() override {
    script_.run_next();
    if (!told_ && !script_.faults().empty()) {
      told_ = true;
      fail_replay(script_.faults().front());
    }
    if (script_.next_at() < 0) web_replay_ended();
  }

 private:
  recording::ReplayScript& script_;
  bool told_ = false;
};

}  // namespace

// The record so far, ended with the checks of the state the game is in now,
// so it replays and checks itself at any moment.
extern "C" EMSCRIPTEN_KEEPALIVE const char* web_record_text() {
  if (!page_record) return "";
  page_record->taken = page_record->text.str() + page_record->recorder.ending_at(page_record->clock.now_ms());
  return page_record->taken.c_str();
}

int main() {
  web::Page page;
  page.let_browser_run();  // the runtime's own start took this task
  if (!page.load(assets::all())) {
    std::fprintf(stderr, "orbovarn: the pictures and fonts could not all be loaded\n");
    return 1;
  }
  if (web_command_entry()) {
    const int status = web::run_commands(page);
    web_ended();
    return status;
  }
  page.let_browser_run();
  ui::VirtualClock clock;  // the game's time, which the loop moves
  ui::Platform platform(clock, assets::find);
  Game game(platform);
  page.let_browser_run();
  web::BrowserBackend browser(page);
  frontend::GameLoop loop(browser, platform, clock);
  platform.set_modal_host(&loop);
  const frontend::GameFacts facts = facts::of(game);
  frontend::CueSource cues(platform, facts);
  // The browser's own setting: a player who asks for less motion gets every cue without it.
  const bool reduced_motion = 0 != EM_ASM_INT({ return matchMedia('(prefers-reduced-motion: reduce)').matches ? 1 : 0; });
  frontend::Feedback feedback(facts, {.reduced_motion = reduced_motion});
  cues.add_listener(&feedback);
  loop.set_feedback(&cues, &feedback);

  std::unique_ptr<recording::ReplayScript> script;
  std::unique_ptr<PageReplay> replay;
  if (char* text = web_replay_text()) {
    std::string error;
    script = recording::ReplayScript::read(text, game, error);
    std::free(text);
    if (script) {
      replay = std::make_unique<PageReplay>(*script);
      loop.set_script(replay.get());
    } else {
      fail_replay(error);
    }
  }
  std::unique_ptr<PageRecord> record;
  if (const int requested = web_record_requested()) {
    record = std::make_unique<PageRecord>(game, clock, requested == 2);
    page_record = record.get();
    loop.set_input_log(&record->recorder);
  }
  page.wait_for_first_pictures();
  loop.run();
  if (record) record->recorder.finish();
  // Won, the game has no screen left: the page says so, with a way to play
  // again, rather than going black.
  const bool won = platform.active() == nullptr;
  web_ended();
  if (won && frontend::show_end_card(browser)) EM_ASM({ location.reload(); });
  return 0;
}
