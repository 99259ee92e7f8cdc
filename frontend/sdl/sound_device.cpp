// Opening SDL's audio, handing the mixer its pieces and effects under the device's lock, and closing with a fade.
#include "frontend/sdl/sound_device.h"

#include <dlfcn.h>

#include <algorithm>
#include <memory>
#include <optional>
#include <type_traits>
#include <utility>
#include <vector>

#include "frontend/sdl/flac_effect.h"
#include "frontend/sdl/vorbis_music.h"

namespace desktop {
namespace {

// SDL's description of a device's rate, format, channels and buffer: the type
// SDL_OpenAudioDevice asks for, read off its own declaration.
template <typename F>
struct FormatOf;
template <typename R, typename Name, typename Capture, typename Want, typename... Rest>
struct FormatOf<R (*)(Name, Capture, Want, Rest...)> {
  using type = std::remove_const_t<std::remove_pointer_t<Want>>;
};
using SoundFormat = FormatOf<decltype(&SDL_OpenAudioDevice)>::type;

int frames_of(int ms) { return ms <= 0 ? 0 : static_cast<int>(std::int64_t{ms} * SoundDevice::kRate / 1000); }

// The device's lock for one block: the mixer is never changed while it mixes.
class Locked {
 public:
  explicit Locked(SDL_AudioDeviceID device) : device_(device) { SDL_LockAudioDevice(device_); }
  ~Locked() { SDL_UnlockAudioDevice(device_); }
  Locked(const Locked&) = delete;
  Locked& operator=(const Locked&) = delete;

 private:
  SDL_AudioDeviceID device_;
};

// ALSA's library writes each failure of its own to standard error, eight
// lines for a machine with no sound card; the game says it in one. SDL loads
// the library itself; it is the same once loaded, so its handler is set here
// first, and this handle keeps it loaded.
void say_nothing(const char*, int, const char*, int, const char*, ...) {}

void quiet_alsa() {
  static void* const alsa = dlopen("libasound.so.2", RTLD_LAZY | RTLD_LOCAL);
  if (!alsa) return;
  using SetHandler = int (*)(decltype(&say_nothing));
  if (auto set = reinterpret_cast<SetHandler>(dlsym(alsa, "snd_lib_error_set_handler"))) set(say_nothing);
}

}  // namespace

SoundDevice::SoundDevice(std::string_view catalog_text, Files files, Say say)
    : files_(std::move(files)), say_(std::move(say)) {
  std::string error;
  // The catalogue is built in: one that does not read is the build's fault,
  // and the game plays without the sounds it would have named.
  if (std::optional<frontend::SoundCatalog> read = frontend::SoundCatalog::parse(catalog_text, error)) {
    catalog_ = std::move(*read);
  } else if (say_) {
    say_(error);
  }
}

SoundDevice::~SoundDevice() { shut(); }

void SoundDevice::fail(const std::string& why) {
  if (!said_ && say_) say_("no sound (" + why.substr(0, 200) + "); the game plays on silently");
  said_ = true;
  shut();
}

bool SoundDevice::open() {
  // What the sound server shows as playing.
  SDL_SetHint(SDL_HINT_AUDIO_DEVICE_APP_NAME, "orbovarn");
  // Every failure is said once, below; SDL's drivers say nothing of their own.
  SDL_LogSetPriority(SDL_LOG_CATEGORY_AUDIO, SDL_NUM_LOG_PRIORITIES);
  quiet_alsa();
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
    fail(SDL_GetError());
    return false;
  }
  audio_started_ = true;
  SoundFormat want{};
  want.freq = kRate;
  want.format = AUDIO_F32SYS;
  want.channels = 2;
  want.samples = kBufferFrames;
  want.callback = &SoundDevice::fill;
  want.userdata = this;
  SoundFormat have{};
  // Whatever the device takes, SDL converts to: the mixer always makes this.
  device_ = SDL_OpenAudioDevice(nullptr, 0, &want, &have, 0);
  if (device_ == 0) {
    fail(SDL_GetError());
    return false;
  }
  return true;  // paused until something is to sound
}

void SoundDevice::fill(void* self, Uint8* stream, int bytes) {
  Mixer& mixer = static_cast<SoundDevice*>(self)->mixer_;
  float* out = reinterpret_cast<float*>(stream);
  int frames = bytes / static_cast<int>(2 * sizeof(float));
  while (frames > 0) {
    const int n = std::min(frames, Mixer::kLongestMix);
    mixer.mix(out, n);
    out += 2 * n;
    frames -= n;
  }
}

bool SoundDevice::alive() {
  if (device_ == 0) return false;
  if (SDL_GetAudioDeviceStatus(device_) != SDL_AUDIO_STOPPED) return true;
  fail("the sound device is gone");
  return false;
}

void SoundDevice::play_music(const frontend::Sound* piece, int fade_ms) {
  if (!alive()) return;
  std::unique_ptr<MusicSource> music;
  if (piece) {
    std::string error;
    music = VorbisMusic::open(files_(piece->desktop_file), kRate, piece->loop_start, piece->loop_end, error);
    // A piece that cannot be read is silence: the game and its other sounds go on.
    if (!music && say_) say_(piece->desktop_file + ": " + error);
  }
  std::vector<std::unique_ptr<MusicSource>> retired;
  {
    const Locked lock(device_);
    mixer_.play_music(std::move(music), frames_of(fade_ms));
    retired = mixer_.take_retired();
  }
}

void SoundDevice::play_effect(const frontend::Sound& effect) {
  if (!alive()) return;
  auto found = effects_.find(effect.name);
  if (found == effects_.end()) {
    std::string error;
    std::optional<std::vector<float>> samples = decode_flac(files_(effect.desktop_file), kRate, error);
    if (!samples && say_) say_(effect.desktop_file + ": " + error);
    // Kept even when it failed, so it is not tried again at every blow.
    found = effects_.emplace(effect.name, samples ? std::make_shared<const std::vector<float>>(std::move(*samples))
                                                  : EffectSamples())
                .first;
  }
  if (!found->second) return;
  const Locked lock(device_);
  mixer_.play_effect(found->second);
}

void SoundDevice::set_levels(float music, float effects, int ramp_ms) {
  if (!alive()) return;
  const Locked lock(device_);
  mixer_.set_levels(music, effects, frames_of(ramp_ms));
}

void SoundDevice::set_running(bool running) {
  if (!alive() || running == running_) return;
  running_ = running;
  if (!running) {
    const Locked lock(device_);
    mixer_.drop_effects();
  }
  // Paused, SDL calls the mixer no more: the music waits where it was.
  SDL_PauseAudioDevice(device_, running ? 0 : 1);
}

void SoundDevice::close(int fade_ms) {
  if (device_ != 0 && running_ && alive()) {
    set_levels(0, 0, fade_ms);
    // The fade is mixed, then played out of the device's own buffers.
    const Uint64 until = SDL_GetTicks64() + static_cast<Uint64>(fade_ms) + 500;
    for (;;) {
      bool silent = false;
      {
        const Locked lock(device_);
        silent = mixer_.settled_silent();
      }
      if (silent || SDL_GetTicks64() >= until) break;
      SDL_Delay(5);
    }
    SDL_Delay(2 * 1000 * kBufferFrames / kRate + 1);
  }
  shut();
}

void SoundDevice::shut() {
  if (device_ != 0) SDL_CloseAudioDevice(device_);
  device_ = 0;
  running_ = false;
  if (audio_started_) SDL_QuitSubSystem(SDL_INIT_AUDIO);
  audio_started_ = false;
}

}  // namespace desktop
