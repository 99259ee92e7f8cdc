// The desktop's sound output: SDL's audio device, opened after the first frame, fed by our mixer from the sounds built in.
#pragma once

#include <SDL.h>

#include <functional>
#include <map>
#include <span>
#include <string>
#include <string_view>

#include "frontend/sdl/sound_mixer.h"
#include "frontend/sound_output.h"

namespace desktop {

class SoundDevice final : public frontend::SoundOutput {
 public:
  // Where a file the catalogue names is found: its bytes, empty for none.
  using Files = std::function<std::span<const unsigned char>(std::string_view path)>;
  // Where the one line goes that says the game is silent, and why.
  using Say = std::function<void(const std::string& line)>;

  static constexpr int kRate = 48000;
  // A buffer of 21 ms: a blow is heard with the frame that shows it.
  static constexpr int kBufferFrames = 1024;

  // The sounds of the catalogue in `catalog_text`, their files from `files`.
  SoundDevice(std::string_view catalog_text, Files files, Say say);
  ~SoundDevice() override;
  SoundDevice(const SoundDevice&) = delete;
  SoundDevice& operator=(const SoundDevice&) = delete;

  const frontend::SoundCatalog& catalog() const override { return catalog_; }
  bool open() override;
  void play_music(const frontend::Sound* piece, int fade_ms) override;
  void play_effect(const frontend::Sound& effect) override;
  void set_levels(float music, float effects, int ramp_ms) override;
  void set_running(bool running) override;
  void close(int fade_ms) override;

 private:
  static void fill(void* self, Uint8* stream, int bytes);
  // False, after saying so once, when the device has gone (unplugged, its
  // server ended): the game plays on silently.
  bool alive();
  void fail(const std::string& why);
  void shut();

  frontend::SoundCatalog catalog_;
  Files files_;
  Say say_;
  bool said_ = false;
  bool audio_started_ = false;
  SDL_AudioDeviceID device_ = 0;
  bool running_ = false;
  Mixer mixer_;
  std::map<std::string, EffectSamples, std::less<>> effects_;  // decoded when first played
};

}  // namespace desktop
