// The player's settings between the settings store's "key=value" text and what the frontend uses.
#pragma once

#include <string_view>

#include "frontend/player_settings.h"
#include "frontend/session/options.h"
#include "settings/settings.h"

namespace session {

// What `kept` holds for the frontend; the walking keys it names (the
// defaults where it names none), less any the frontend keeps for itself.
// The language is `speaking`'s, the one the game speaks now. Reduced motion
// is on where `motion` forces it, else as kept, else as the system wishes.
frontend::PlayerSettings player_settings(const settings::Settings& kept, std::string_view speaking,
                                         const Preferences& motion = {});
// Writes into `kept` what changed from `was` to `now`, and nothing else: a
// language the environment chose is not written until the player chooses one.
void keep_changes(const frontend::PlayerSettings& was, const frontend::PlayerSettings& now, settings::Settings& kept);

}  // namespace session
