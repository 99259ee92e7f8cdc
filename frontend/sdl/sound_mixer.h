// The desktop's mixer: the music's pieces crossfading, the effects over them, each group at its own level, every change a ramp.
#pragma once

#include <array>
#include <cstddef>
#include <memory>
#include <vector>

namespace desktop {

// A piece of music as stereo frames, looping as it should, decoded as it is played.
class MusicSource {
 public:
  virtual ~MusicSource() = default;
  // Writes up to `frames` interleaved stereo frames into `out`; fewer only
  // when the piece can give no more.
  virtual int read(float* out, int frames) = 0;
};

// An effect's samples, mono, at the device's rate.
using EffectSamples = std::shared_ptr<const std::vector<float>>;

// Plain arithmetic with no device: mix() runs on the audio thread, every
// other call on the game's, and the caller holds the device's lock around
// each. Nothing in mix() allocates or frees.
class Mixer {
 public:
  // Pieces sounding together at most: one coming in, one or two going out.
  static constexpr std::size_t kMostPieces = 3;
  // Effects sounding together at most; another takes the place of the one
  // nearest its end.
  static constexpr std::size_t kMostEffects = 8;
  // The longest mix() call, in frames.
  static constexpr int kLongestMix = 4096;

  Mixer();

  // `music` comes in over `fade_frames` while every piece before goes out;
  // none fades all out. 0 switches at once.
  void play_music(std::unique_ptr<MusicSource> music, int fade_frames);
  void play_effect(EffectSamples samples);
  void drop_effects();
  // Each group's gain, reached in a straight line over `ramp_frames`.
  void set_levels(float music, float effects, int ramp_frames);

  // Fills `out` with `frames` interleaved stereo frames (at most kLongestMix).
  void mix(float* out, int frames);
  // Whether the last mix() was silent and the next ones will be, until told otherwise.
  bool settled_silent() const;
  // The pieces that have faded out, to be freed off the audio thread.
  std::vector<std::unique_ptr<MusicSource>> take_retired();

 private:
  struct Ramp {
    float now = 0, target = 0, step = 0;
    int left = 0;
    void to(float level, int frames);
    float next() {
      if (left > 0 && --left == 0) return now = target;
      if (left > 0) now += step;
      return now;
    }
    bool still() const { return left == 0; }
  };
  struct Piece {
    std::unique_ptr<MusicSource> source;
    Ramp fade;
    bool leaving = false;
  };
  struct Effect {
    EffectSamples samples;
    std::size_t at = 0;
  };

  std::vector<Piece> pieces_;  // oldest first; capacity kMostPieces
  std::array<Effect, kMostEffects> effects_{};
  Ramp music_, effects_level_;
  std::vector<std::unique_ptr<MusicSource>> retired_;  // capacity kMostPieces
  std::vector<float> scratch_;                           // one piece's frames
};

}  // namespace desktop
