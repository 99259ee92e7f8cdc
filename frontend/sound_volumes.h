// The player's volumes: music and effects, each 0 to 100 %, and a mute over both.
#pragma once

namespace frontend {

struct SoundVolumes {
  static constexpr int kLoudest = 100;
  int music = kLoudest, effects = kLoudest;  // percent
  bool muted = false;

  // Percentages outside 0..100 brought within them.
  SoundVolumes bounded() const;
  friend bool operator==(const SoundVolumes&, const SoundVolumes&) = default;
};

// The gain of a volume: its square, so that equal steps of the setting sound
// like roughly equal steps of loudness; 0 % is exact silence.
float gain_of(int percent);

}  // namespace frontend
