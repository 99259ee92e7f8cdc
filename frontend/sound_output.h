// What a backend does for the sound: opens its device, plays the pieces and effects it is told, at the levels it is told.
#pragma once

#include "frontend/sound_catalog.h"

namespace frontend {

// The shared frontend (frontend/soundtrack.h) decides what plays, when and
// how loud; an output only plays it. Every call comes from the loop's thread.
class SoundOutput {
 public:
  virtual ~SoundOutput() = default;

  // The sounds it has to play.
  virtual const SoundCatalog& catalog() const = 0;

  // Opens the device, once, after the game's first frame is up. False when
  // there is none to be had: the game stays silent, and the output has said
  // why in one line.
  virtual bool open() = 0;
  // Starts `piece` from its first frame, looping as its catalogue row says,
  // and fades it in over `fade_ms` while the piece before fades out; nullptr
  // fades the music out. 0 switches at once.
  virtual void play_music(const Sound* piece, int fade_ms) = 0;
  // Plays `effect` once, beside whatever sounds.
  virtual void play_effect(const Sound& effect) = 0;
  // The music's and the effects' gains, each 0 to 1, reached in a straight
  // line over `ramp_ms`. Music at 0 is not decoded: it waits where it was.
  virtual void set_levels(float music, float effects, int ramp_ms) = 0;
  // False once nothing sounds: the mixer stops using the processor, the
  // music waits where it was and unfinished effects are dropped. True again
  // before anything is to sound.
  virtual void set_running(bool running) = 0;
  // The game ends: what sounds fades out over `fade_ms` and the device
  // closes; returns when it has.
  virtual void close(int fade_ms) = 0;
};

}  // namespace frontend
