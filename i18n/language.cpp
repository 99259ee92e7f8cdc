// Reading a locale's language and country and finding the nearest catalogue.
#include "i18n/language.h"

#include <cctype>

#include "i18n/catalog.h"

namespace i18n {
namespace {

std::string lower(std::string_view s) {
  std::string out(s);
  for (char& c : out) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return out;
}

// The catalogue named `wanted`, letter case aside, or empty.
std::string find(std::string_view wanted, std::span<const std::string> available) {
  for (const std::string& name : available) {
    if (lower(name) == lower(wanted)) return name;
  }
  return {};
}

// "en_US.UTF-8@euro" and "en-US" as "en_US"; empty for the C locale.
std::string language_and_country(std::string_view locale) {
  locale = locale.substr(0, locale.find_first_of(".@"));
  if (locale == "C" || locale == "POSIX") return {};
  std::string out(locale);
  for (char& c : out) {
    if (c == '-') c = '_';
  }
  return out;
}

// The catalogue for one locale, or empty when there is none.
std::string match(std::string_view locale, std::span<const std::string> available) {
  const std::string wanted = language_and_country(locale);
  if (wanted.empty()) return {};
  if (std::string exact = find(wanted, available); !exact.empty()) return exact;
  return find(wanted.substr(0, wanted.find('_')), available);
}

}  // namespace

std::string choose_language(std::string_view locale, std::span<const std::string> available) {
  std::string found = match(locale, available);
  return found.empty() ? std::string(kSourceLanguage) : found;
}

std::string language_from_environment(const char* (*get)(const char* name), std::span<const std::string> available) {
  std::string_view locale;
  for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
    const char* value = get(name);
    if (value && *value) {
      locale = value;
      break;
    }
  }
  if (language_and_country(locale).empty()) return std::string(kSourceLanguage);
  if (const char* list = get("LANGUAGE"); list && *list) {
    std::string_view rest = list;
    while (!rest.empty()) {
      const std::size_t colon = rest.find(':');
      if (std::string found = match(rest.substr(0, colon), available); !found.empty()) return found;
      rest = colon == std::string_view::npos ? std::string_view() : rest.substr(colon + 1);
    }
  }
  return choose_language(locale, available);
}

}  // namespace i18n
