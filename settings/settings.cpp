// Reading and writing the settings' text, and the settings the game itself knows with the values each may take.
#include "settings/settings.h"

#include <algorithm>

namespace settings {
namespace {

constexpr std::string_view kHeading = "# orbovarn's settings: one \"key=value\" a line.\n";
constexpr std::string_view kGuideRead = "guide-read";
constexpr std::string_view kLanguage = "language";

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

// Why a known setting cannot hold `value`, or empty when it can.
std::string refused(std::string_view key, std::string_view value) {
  if (key == kGuideRead && value != "yes" && value != "no") return "guide-read must be yes or no";
  if (key == kLanguage && !is_language(value)) return "language must be a language's code, such as en";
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

}  // namespace settings
