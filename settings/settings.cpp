// Reading and writing the settings' text, and the settings the game itself knows with the values each may take.
#include "settings/settings.h"

#include <algorithm>
#include <charconv>
#include <iterator>
#include <string>
#include <vector>

namespace settings {
namespace {

constexpr std::string_view kHeading = "# orbovarn's settings: one \"key=value\" a line.\n";
constexpr std::string_view kGuideRead = "guide-read";
constexpr std::string_view kLanguage = "language";
constexpr std::string_view kMusicVolume = "music-volume", kEffectsVolume = "effects-volume", kMuted = "muted";
constexpr int kLoudest = 100;
constexpr std::string_view kFullscreen = "fullscreen";
constexpr std::string_view kReducedMotion = "reduced-motion";
constexpr std::string_view kWalkPrefix = "walk-";
constexpr std::string_view kDirections[] = {"up", "down", "left", "right"};
// A key's code, as the browser and ui/keys.h number them.
constexpr int kHighestKey = 254;

// A volume as the file writes it: a whole number from 0 to 100; none for anything else.
std::optional<int> volume_of(std::string_view text) {
  int v = -1;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), v);
  if (error != std::errc() || end != text.data() + text.size() || v < 0 || v > kLoudest) return std::nullopt;
  return v;
}

bool is_key(std::string_view key) {
  return !key.empty() && key.size() <= 64 && std::all_of(key.begin(), key.end(), [](char c) {
    return (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-';
  });
}

// Printable text on one line: no control characters.
bool is_value(std::string_view value) {
  return value.size() <= 1024 &&
         std::all_of(value.begin(), value.end(), [](char c) { return static_cast<unsigned char>(c) >= 0x20 && c != 0x7f; });
}

// A language's code as catalogues are named: "en", "pt_BR".
bool is_language(std::string_view code) {
  return code.size() <= 16 && std::all_of(code.begin(), code.end(), [](char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || c == '_';
  });
}

bool is_walk_key(std::string_view key) {
  return key.starts_with(kWalkPrefix) &&
         std::find(std::begin(kDirections), std::end(kDirections), key.substr(kWalkPrefix.size())) !=
             std::end(kDirections);
}

// "38 87": up to two key codes apart by a space, 0 for an empty place; none when it is not such a text.
std::optional<Settings::WalkKeys> walk_keys_of(std::string_view value) {
  Settings::WalkKeys keys{};
  std::size_t count = 0;
  std::size_t at = 0;
  while (at < value.size()) {
    const std::size_t end = std::min(value.find(' ', at), value.size());
    const std::string_view word = value.substr(at, end - at);
    if (word.empty() || word.size() > 3 || count == keys.size() ||
        !std::all_of(word.begin(), word.end(), [](char c) { return c >= '0' && c <= '9'; })) {
      return std::nullopt;
    }
    const int code = std::stoi(std::string(word));
    if (code > kHighestKey) return std::nullopt;
    keys[count++] = code;
    at = end + 1;
  }
  if (!value.empty() && value.back() == ' ') return std::nullopt;
  return keys;
}

bool is_yes_or_no(std::string_view value) { return value == "yes" || value == "no"; }

// Why a known setting cannot hold `value`, or empty when it can.
std::string refused(std::string_view key, std::string_view value) {
  if (key == kGuideRead && !is_yes_or_no(value)) return "guide-read must be yes or no";
  if (key == kFullscreen && !is_yes_or_no(value)) return "fullscreen must be yes or no";
  if (key == kReducedMotion && !is_yes_or_no(value)) return "reduced-motion must be yes or no";
  if (key == kLanguage && !is_language(value)) return "language must be a language's code, such as en";
  if ((key == kMusicVolume || key == kEffectsVolume) && !volume_of(value)) {
    return std::string(key) + " must be a whole number from 0 to 100";
  }
  if (key == kMuted && !is_yes_or_no(value)) return "muted must be yes or no";
  if (is_walk_key(key) && !walk_keys_of(value)) return std::string(key) + " must be at most two key codes, such as 38 87";
  return {};
}

// A key that walks two ways: the first setting that names it again, or empty.
std::string_view walks_twice(const Settings& s) {
  std::vector<int> seen;
  for (const std::string_view d : kDirections) {
    for (const int code : s.walk_keys(d).value_or(Settings::WalkKeys{})) {
      if (code == 0) continue;
      if (std::find(seen.begin(), seen.end(), code) != seen.end()) return d;
      seen.push_back(code);
    }
  }
  return {};
}

}  // namespace

std::optional<Settings> Settings::parse(std::string_view text, std::string& error) {
  Settings s;
  int line_no = 0;
  std::size_t at = 0;
  while (at < text.size()) {
    const std::size_t end = std::min(text.find('\n', at), text.size());
    std::string_view line = text.substr(at, end - at);
    at = end + 1;
    ++line_no;
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    if (line.empty() || line.front() == '#') continue;
    const std::size_t equals = line.find('=');
    const std::string_view key = line.substr(0, equals), value = equals == line.npos ? "" : line.substr(equals + 1);
    std::string why;
    if (equals == line.npos || !is_key(key)) {
      why = "not a \"key=value\" line";
    } else if (!is_value(value)) {
      why = "the value of " + std::string(key) + " is not one line of text";
    } else if (s.get(key)) {
      why = std::string(key) + " is set twice";
    } else {
      why = refused(key, value);
    }
    if (!why.empty()) {
      error = "line " + std::to_string(line_no) + ": " + why;
      return std::nullopt;
    }
    s.values_.emplace_back(key, value);
  }
  if (const std::string_view twice = walks_twice(s); !twice.empty()) {
    error = std::string(kWalkPrefix) + std::string(twice) + " names a key that walks another way already";
    return std::nullopt;
  }
  return s;
}

std::string Settings::text() const {
  std::string out(kHeading);
  for (const auto& [key, value] : values_) out += key + "=" + value + "\n";
  return out;
}

std::optional<std::string> Settings::get(std::string_view key) const {
  for (const auto& [k, v] : values_) {
    if (k == key) return v;
  }
  return std::nullopt;
}

void Settings::set(std::string_view key, std::string_view value) {
  for (auto& [k, v] : values_) {
    if (k == key) {
      v = value;
      return;
    }
  }
  values_.emplace_back(key, value);
}

bool Settings::guide_read() const { return get(kGuideRead) == "yes"; }
void Settings::set_guide_read(bool read) { set(kGuideRead, read ? "yes" : "no"); }
std::string Settings::language() const { return get(kLanguage).value_or(""); }
void Settings::set_language(std::string_view code) { set(kLanguage, code); }
int Settings::music_volume() const { return volume_of(get(kMusicVolume).value_or("")).value_or(kLoudest); }
void Settings::set_music_volume(int percent) { set(kMusicVolume, std::to_string(std::clamp(percent, 0, kLoudest))); }
int Settings::effects_volume() const { return volume_of(get(kEffectsVolume).value_or("")).value_or(kLoudest); }
void Settings::set_effects_volume(int percent) { set(kEffectsVolume, std::to_string(std::clamp(percent, 0, kLoudest))); }
bool Settings::muted() const { return get(kMuted) == "yes"; }
void Settings::set_muted(bool muted) { set(kMuted, muted ? "yes" : "no"); }
bool Settings::fullscreen() const { return get(kFullscreen) == "yes"; }
void Settings::set_fullscreen(bool on) { set(kFullscreen, on ? "yes" : "no"); }

std::optional<bool> Settings::reduced_motion() const {
  const std::optional<std::string> v = get(kReducedMotion);
  if (!v) return std::nullopt;
  return *v == "yes";
}
void Settings::set_reduced_motion(bool on) { set(kReducedMotion, on ? "yes" : "no"); }

std::optional<Settings::WalkKeys> Settings::walk_keys(std::string_view direction) const {
  const std::optional<std::string> value = get(std::string(kWalkPrefix) + std::string(direction));
  return value ? walk_keys_of(*value) : std::nullopt;
}

void Settings::set_walk_keys(std::string_view direction, const WalkKeys& keys) {
  // Appended a part at a time: GCC's Release build warns falsely of a concatenation here.
  std::string value, key(kWalkPrefix);
  for (const int code : keys) {
    if (!value.empty()) value.push_back(' ');
    value.append(std::to_string(code));
  }
  key.append(direction);
  set(key, value);
}

}  // namespace settings
