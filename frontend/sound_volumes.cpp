// Volumes bounded and turned into gains.
#include "frontend/sound_volumes.h"

#include <algorithm>

namespace frontend {

SoundVolumes SoundVolumes::bounded() const {
  return {.music = std::clamp(music, 0, kLoudest), .effects = std::clamp(effects, 0, kLoudest), .muted = muted};
}

float gain_of(int percent) {
  const float share = static_cast<float>(std::clamp(percent, 0, SoundVolumes::kLoudest)) / SoundVolumes::kLoudest;
  return share * share;
}

}  // namespace frontend
