// The loop's actions as record lines.
#include "frontend/session/recorder.h"

namespace session {

void Recorder::input(std::int64_t game_ms, const frontend::Action& action) {
  using Kind = frontend::Action::Kind;
  switch (action.kind) {
    case Kind::Key: return writer_.input(game_ms, commands::key_line(action.key), false);
    case Kind::Click: return writer_.input(game_ms, commands::click_line(action.client.x, action.client.y), false);
    case Kind::Menu: return writer_.input(game_ms, commands::menu_line(action.component->name), false);
    // Either may end the game.
    case Kind::Ok: return writer_.input(game_ms, commands::kOkLine, true);
    case Kind::Close: return writer_.input(game_ms, commands::kCloseLine, true);
    // The frontend's own button for the card: nothing reached the game.
    case Kind::Guide:
    case Kind::None: return;
  }
}

void Recorder::hint(std::int64_t game_ms, frontend::Point client, const std::string& text) {
  writer_.hint(game_ms, client.x, client.y, text);
}

void Recorder::stalled(std::int64_t, std::int64_t lost_ms) { writer_.stalled(lost_ms); }

}  // namespace session
