// The page's sound output: the shared frontend's decisions handed to the page's Web Audio script (script/sound.js).
#pragma once

#include "frontend/sound_output.h"

namespace web {

class PageSound final : public frontend::SoundOutput {
 public:
  PageSound();

  const frontend::SoundCatalog& catalog() const override { return catalog_; }
  bool open() override;
  void play_music(const frontend::Sound* piece, int fade_ms) override;
  void play_effect(const frontend::Sound& effect) override;
  void set_levels(float music, float effects, int ramp_ms) override;
  void set_running(bool running) override;
  void close(int fade_ms) override;

 private:
  frontend::SoundCatalog catalog_;
};

}  // namespace web
