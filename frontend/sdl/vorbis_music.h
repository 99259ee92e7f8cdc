// A piece of music streamed from its Ogg Vorbis bytes, going on from its loop's start on reaching its end.
#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <string>

#include "frontend/sdl/sound_mixer.h"

namespace desktop {

class VorbisMusic final : public MusicSource {
 public:
  // The piece in `bytes` (which outlive it), stereo at `rate`, looping from
  // frame `loop_end` back to `loop_start`; none, with `error` in one line,
  // for bytes that are no such piece.
  static std::unique_ptr<VorbisMusic> open(std::span<const unsigned char> bytes, int rate, std::int64_t loop_start,
                                           std::int64_t loop_end, std::string& error);
  ~VorbisMusic() override;
  VorbisMusic(const VorbisMusic&) = delete;
  VorbisMusic& operator=(const VorbisMusic&) = delete;

  int read(float* out, int frames) override;

 private:
  struct Decoder;
  explicit VorbisMusic(std::unique_ptr<Decoder> decoder);
  std::unique_ptr<Decoder> decoder_;
};

}  // namespace desktop
