// The sounds' catalogue as the players read it: each sound's name, the place or cue it answers, its files, its length and loop.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace frontend {

struct Sound {
  enum class Kind : std::uint8_t { Music, Effect };
  std::string name;
  std::string answers_to;  // a place for music, a cue for an effect
  Kind kind = Kind::Effect;
  std::string desktop_file, page_file;  // relative to the sounds' folder
  // Sample frames at kRate; a piece goes on from loop_start on reaching loop_end.
  std::int64_t frames = 0;
  std::int64_t loop_start = -1, loop_end = -1;

  // How long it lasts, played once, in milliseconds (rounded up).
  std::int64_t length_ms() const;
};

class SoundCatalog {
 public:
  // Every file holds samples at this rate.
  static constexpr int kRate = 48000;

  // The catalogue in `text` (assets/sounds/catalog.txt); none, with `error`
  // naming the line and what is wrong with it, for text that is not one.
  static std::optional<SoundCatalog> parse(std::string_view text, std::string& error);

  std::span<const Sound> sounds() const { return sounds_; }
  // The piece that plays in `place`, or nullptr.
  const Sound* music_for(std::string_view place) const;
  // The effects that answer `cue`, in the catalogue's order (taken in turn).
  std::vector<const Sound*> effects_for(std::string_view cue) const;

 private:
  std::vector<Sound> sounds_;
};

}  // namespace frontend
