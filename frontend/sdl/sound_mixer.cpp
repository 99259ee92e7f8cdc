// Mixing: each piece read into scratch and added at its fade and the music's level, each effect at the effects' level, then clamped.
#include "frontend/sdl/sound_mixer.h"

#include <algorithm>

namespace desktop {

void Mixer::Ramp::to(float level, int frames) {
  target = level;
  if (frames <= 0 || level == now) {
    now = level, left = 0, step = 0;
    return;
  }
  left = frames;
  step = (level - now) / static_cast<float>(frames);
}

Mixer::Mixer() : scratch_(2 * kLongestMix) {
  pieces_.reserve(kMostPieces + 1);
  retired_.reserve(2 * kMostPieces + 1);
}

void Mixer::play_music(std::unique_ptr<MusicSource> music, int fade_frames) {
  for (Piece& p : pieces_) {
    p.leaving = true;
    p.fade.to(0, fade_frames);
  }
  if (music) {
    Piece p;
    p.source = std::move(music);
    p.fade.now = fade_frames > 0 ? 0.0f : 1.0f;
    p.fade.to(1, fade_frames);
    pieces_.push_back(std::move(p));
  }
  // Gone at once, or too many: the oldest (the faintest) go.
  while (!pieces_.empty() && (pieces_.size() > kMostPieces || (pieces_.front().leaving && pieces_.front().fade.now == 0 &&
                                                                pieces_.front().fade.still()))) {
    retired_.push_back(std::move(pieces_.front().source));
    pieces_.erase(pieces_.begin());
  }
}

void Mixer::play_effect(EffectSamples samples) {
  if (!samples || samples->empty()) return;
  Effect* slot = &effects_[0];
  for (Effect& e : effects_) {
    if (!e.samples) {
      slot = &e;
      break;
    }
    if (e.samples->size() - e.at < slot->samples->size() - slot->at) slot = &e;
  }
  *slot = {std::move(samples), 0};
}

void Mixer::drop_effects() { effects_.fill({}); }

void Mixer::set_levels(float music, float effects, int ramp_frames) {
  music_.to(std::clamp(music, 0.0f, 1.0f), ramp_frames);
  effects_level_.to(std::clamp(effects, 0.0f, 1.0f), ramp_frames);
}

void Mixer::mix(float* out, int frames) {
  frames = std::clamp(frames, 0, kLongestMix);
  const std::size_t n = static_cast<std::size_t>(frames);
  std::fill(out, out + 2 * n, 0.0f);

  // Music the player cannot hear is not decoded: it waits where it is.
  if (!(music_.still() && music_.now == 0)) {
    const Ramp start = music_;
    for (Piece& p : pieces_) {
      Ramp level = start;
      const int got = std::clamp(p.source->read(scratch_.data(), frames), 0, frames);
      for (int i = 0; i < got; ++i) {
        const float g = level.next() * p.fade.next();
        out[2 * i] += g * scratch_[2 * static_cast<std::size_t>(i)];
        out[2 * i + 1] += g * scratch_[2 * static_cast<std::size_t>(i) + 1];
      }
      for (int i = got; i < frames; ++i) p.fade.next();
      // A piece that gives no more is over.
      if (got < frames) p.leaving = true, p.fade.to(0, 0);
    }
    for (int i = 0; i < frames; ++i) music_.next();
    // Handed back only while there is room, so that nothing here allocates.
    for (std::size_t i = 0; i < pieces_.size() && retired_.size() < retired_.capacity();) {
      if (pieces_[i].leaving && pieces_[i].fade.now == 0 && pieces_[i].fade.still()) {
        retired_.push_back(std::move(pieces_[i].source));
        pieces_.erase(pieces_.begin() + static_cast<std::ptrdiff_t>(i));
      } else {
        ++i;
      }
    }
  }

  const Ramp start = effects_level_;
  for (Effect& e : effects_) {
    if (!e.samples) continue;
    Ramp level = start;
    const std::vector<float>& s = *e.samples;
    const std::size_t count = std::min(n, s.size() - e.at);
    for (std::size_t i = 0; i < count; ++i) {
      const float v = level.next() * s[e.at + i];
      out[2 * i] += v;
      out[2 * i + 1] += v;
    }
    e.at += count;
    if (e.at >= s.size()) e = {};
  }
  for (int i = 0; i < frames; ++i) effects_level_.next();

  for (std::size_t i = 0; i < 2 * n; ++i) out[i] = std::clamp(out[i], -1.0f, 1.0f);
}

bool Mixer::settled_silent() const {
  const bool music_silent = pieces_.empty() || (music_.still() && music_.now == 0);
  bool effects_silent = effects_level_.still() && effects_level_.now == 0;
  if (!effects_silent) {
    effects_silent = std::none_of(effects_.begin(), effects_.end(), [](const Effect& e) { return e.samples != nullptr; });
  }
  return music_silent && effects_silent;
}

std::vector<std::unique_ptr<MusicSource>> Mixer::take_retired() {
  std::vector<std::unique_ptr<MusicSource>> out;
  out.reserve(retired_.capacity());
  std::swap(out, retired_);
  return out;
}

}  // namespace desktop
