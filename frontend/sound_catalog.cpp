// Reading the sounds' catalogue: one row a sound, in whitespace-separated columns, comment lines skipped.
#include "frontend/sound_catalog.h"

#include <charconv>

namespace frontend {
namespace {

constexpr std::int64_t kLongest = std::int64_t{SoundCatalog::kRate} * 3600;  // an hour of sound

std::vector<std::string_view> columns(std::string_view line) {
  std::vector<std::string_view> out;
  std::size_t at = 0;
  while (at < line.size()) {
    const std::size_t start = line.find_first_not_of(" \t\r", at);
    if (start == std::string_view::npos) break;
    const std::size_t end = std::min(line.find_first_of(" \t\r", start), line.size());
    out.push_back(line.substr(start, end - start));
    at = end;
  }
  return out;
}

bool frame_count(std::string_view text, std::int64_t& value) {
  if (text == "-") {
    value = -1;
    return true;
  }
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  return error == std::errc() && end == text.data() + text.size() && value >= 0 && value <= kLongest;
}

}  // namespace

std::int64_t Sound::length_ms() const { return (frames * 1000 + SoundCatalog::kRate - 1) / SoundCatalog::kRate; }

std::optional<SoundCatalog> SoundCatalog::parse(std::string_view text, std::string& error) {
  SoundCatalog catalog;
  int number = 0;
  while (!text.empty()) {
    const std::size_t end = std::min(text.find('\n'), text.size());
    const std::string_view line = text.substr(0, end);
    text.remove_prefix(std::min(end + 1, text.size()));
    ++number;
    const std::vector<std::string_view> c = columns(line);
    if (c.empty() || c[0].starts_with('#')) continue;
    const auto bad = [&](std::string_view why) {
      error = "sound catalogue, line " + std::to_string(number) + ": " + std::string(why);
      return std::nullopt;
    };
    if (c.size() != 8) return bad("8 columns expected");
    Sound s;
    s.name = c[0];
    s.answers_to = c[1];
    if (c[2] == "music") {
      s.kind = Sound::Kind::Music;
    } else if (c[2] != "effect") {
      return bad("the kind is neither music nor effect");
    }
    s.desktop_file = c[3];
    s.page_file = c[4];
    if (!frame_count(c[5], s.frames) || s.frames <= 0) return bad("the length is no count of frames");
    if (!frame_count(c[6], s.loop_start) || !frame_count(c[7], s.loop_end)) return bad("a loop point is no frame");
    const bool looped = s.loop_start >= 0 && s.loop_end >= 0;
    if (s.kind == Sound::Kind::Music && !(looped && s.loop_start < s.loop_end && s.loop_end <= s.frames)) {
      return bad("a piece needs a loop within its frames");
    }
    if (s.kind == Sound::Kind::Effect && (s.loop_start >= 0 || s.loop_end >= 0)) return bad("an effect has no loop");
    for (const Sound& other : catalog.sounds_) {
      if (other.name == s.name) return bad("the name is taken");
      if (s.kind == Sound::Kind::Music && other.kind == Sound::Kind::Music && other.answers_to == s.answers_to) {
        return bad("the place has a piece already");
      }
    }
    catalog.sounds_.push_back(std::move(s));
  }
  return catalog;
}

const Sound* SoundCatalog::music_for(std::string_view place) const {
  for (const Sound& s : sounds_) {
    if (s.kind == Sound::Kind::Music && s.answers_to == place) return &s;
  }
  return nullptr;
}

std::vector<const Sound*> SoundCatalog::effects_for(std::string_view cue) const {
  std::vector<const Sound*> out;
  for (const Sound& s : sounds_) {
    if (s.kind == Sound::Kind::Effect && s.answers_to == cue) out.push_back(&s);
  }
  return out;
}

}  // namespace frontend
