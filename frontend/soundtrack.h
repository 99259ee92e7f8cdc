// What the player hears and how loud: the showing screen's music with crossfades, the cues' effects thinned, volumes, mute, silence while paused or away.
#pragma once

#include <array>
#include <cstdint>
#include <string_view>
#include <vector>

#include "frontend/sound_catalog.h"
#include "frontend/sound_cues.h"
#include "frontend/sound_output.h"
#include "frontend/sound_volumes.h"
#include "ui/screen.h"

namespace frontend {

// Every frontend's one decision of what sounds; its output only plays. The
// loop tells it, each pass, what shows and whether the player may hear it,
// and the cues tell it what happened.
class Soundtrack final : public CueListener {
 public:
  // How the game stands at one pass of the loop.
  struct Moment {
    std::int64_t real_ms = 0;
    const ui::Screen* showing = nullptr;  // none once the game has no screen left
    bool message_open = false;
    bool hushed = false;       // paused, or the player away: nothing is heard
    bool frame_shown = false;  // the first frame is up: the device may open
  };

  // Fades: the music from one place to the next, any silencing and its
  // undoing (pause, focus, mute, a volume set), the last before the game closes.
  static constexpr int kCrossfadeMs = 1000, kHushMs = 120, kCloseMs = 80;
  // How long after its last fade an output may still be sounding (its own
  // buffering): the mixer is stopped only after that.
  static constexpr int kOutputLagMs = 100;
  // The place whose piece plays while the victory is shown, and after it.
  static constexpr std::string_view kVictoryPlace = "victory";

  Soundtrack(SoundOutput& output, const SoundCatalog& catalog, SoundVolumes volumes);

  // The volumes as the player's settings have them now (the loop tells it
  // of M and of the settings menu); heard at the next update, with a short ramp.
  void set_volumes(const SoundVolumes& volumes) { volumes_ = volumes.bounded(); }
  const SoundVolumes& volumes() const { return volumes_; }

  // What the cue source saw happen: heard at the next update, if it has a sound.
  void cue(const Cue& cue) override;
  // A sound's cue at game time `game_ms`: heard at the next update.
  void hear(SoundCue cue, std::int64_t game_ms);
  void update(const Moment& now);
  // The real time by which update() must come again (to stop the mixer once
  // all has faded), or -1 for none.
  std::int64_t next_change_ms() const;
  // The game ends: a short fade, and the device closes.
  void close();

 private:
  struct Heard {
    SoundCue cue;
    std::int64_t game_ms;
  };

  const Sound* piece_for(const Moment& now);
  void play_cues(const Moment& now, bool audible_effects);

  SoundOutput& output_;
  const SoundCatalog& catalog_;
  SoundVolumes volumes_;

  bool opened_ = false, available_ = false, closed_ = false;
  bool running_ = false;
  const Sound* piece_ = nullptr;  // the piece the output plays
  float music_level_ = -1, effects_level_ = -1;  // as last told; -1 before
  bool victory_ = false;

  std::vector<Heard> pending_;
  // Per cue: when it was last heard (game time), and which of its takes is next.
  std::array<std::int64_t, kSoundCueCount> last_heard_{};
  std::array<std::size_t, kSoundCueCount> next_take_{};
  std::array<std::vector<const Sound*>, kSoundCueCount> takes_;

  std::int64_t effects_until_ = 0;  // real time the last effect started ends
  std::int64_t levels_settle_ = 0;  // real time the last change of levels is complete
  std::int64_t quiet_at_ = -1;      // real time the output may stop, or -1
};

}  // namespace frontend
