// Each direction's keys as "walk-up=38 87", full screen as "fullscreen=yes", reduced motion as "reduced-motion=yes", the language as its code, the volumes as percents.
#include "frontend/session/kept_settings.h"

#include "frontend/frontend_keys.h"

namespace session {
namespace {

std::string_view key_of(frontend::Direction d) {
  switch (d) {
    case frontend::Direction::Up: return "up";
    case frontend::Direction::Down: return "down";
    case frontend::Direction::Left: return "left";
    case frontend::Direction::Right: return "right";
  }
  return {};
}

}  // namespace

frontend::PlayerSettings player_settings(const settings::Settings& kept, std::string_view speaking,
                                         const Preferences& motion) {
  frontend::PlayerSettings p;
  p.language = speaking;
  p.fullscreen = kept.fullscreen();
  p.reduced_motion_forced = motion.reduced_motion;
  p.reduced_motion = motion.reduced_motion || kept.reduced_motion().value_or(motion.system_reduced_motion);
  p.sound = {.music = kept.music_volume(), .effects = kept.effects_volume(), .muted = kept.muted()};
  for (const frontend::Direction d : frontend::kDirections) {
    const std::optional<settings::Settings::WalkKeys> keys = kept.walk_keys(key_of(d));
    if (!keys) continue;
    for (int i = 0; i < frontend::KeyBindings::kKeysEach; ++i) {
      const frontend::KeyBindings::Slot slot{d, i};
      const int vk = (*keys)[i];
      // A key a newer game gave the frontend no longer walks.
      if (vk == 0 || frontend::kept_by_frontend(vk)) {
        p.keys.clear(slot);
      } else {
        p.keys.bind(slot, vk);
      }
    }
  }
  return p;
}

void keep_changes(const frontend::PlayerSettings& was, const frontend::PlayerSettings& now, settings::Settings& kept) {
  if (now.language != was.language) kept.set_language(now.language);
  if (now.fullscreen != was.fullscreen) kept.set_fullscreen(now.fullscreen);
  // Forced on for this run, it is no choice of the player's to keep.
  if (now.reduced_motion != was.reduced_motion && !now.reduced_motion_forced) kept.set_reduced_motion(now.reduced_motion);
  if (now.sound.music != was.sound.music) kept.set_music_volume(now.sound.music);
  if (now.sound.effects != was.sound.effects) kept.set_effects_volume(now.sound.effects);
  if (now.sound.muted != was.sound.muted) kept.set_muted(now.sound.muted);
  if (now.keys == was.keys) return;
  for (const frontend::Direction d : frontend::kDirections) {
    settings::Settings::WalkKeys keys{};
    for (int i = 0; i < frontend::KeyBindings::kKeysEach; ++i) keys[i] = now.keys.key({d, i});
    kept.set_walk_keys(key_of(d), keys);
  }
}

}  // namespace session
